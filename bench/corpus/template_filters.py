# A small format engine: "{field|filter|filter}" places in templates are
# found by splitting on the braces, and each value sent through filters
# (upper, lower, title, pad, dots, rev) before it is put in place.
templates = ["{name|title} of {city|upper} ordered {qty|pad4} x {item|lower}.", "Ship to: {name|upper|pad12}| {city|title} | code {code|rev}", "{item|title|dots} {price|pad6} each, {qty} pieces, for {name|lower}", "[{code}] {name|title|pad12}{city|lower|dots}{item|upper}"]
first = ["arun kumar", "meena devi", "SELVA raj", "priya", "kavin NATH", "uma shankar"]
cities = ["madurai", "chennai", "kovai", "SALEM", "tiru nelveli"]
goods = ["Tea Leaves", "COFFEE beans", "brass lamp", "silk saree", "Palm Sugar"]
seed = 99

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def rest_of(word):
    rest = ""
    for i in range(1, len(word)):
        rest = rest + word[i]
    return rest

def title_case(text):
    titled = ""
    for w in text.split(" "):
        if titled != "":
            titled = titled + " "
        if len(w) > 0:
            titled = titled + ("" + w[0]).upper() + rest_of(w).lower()
    return titled

def pad(text, width):
    padded = text
    while len(padded) < width:
        padded = padded + " "
    return padded

def reverse(text):
    backwards = ""
    i = len(text) - 1
    while i >= 0:
        backwards = backwards + text[i]
        i = i - 1
    return backwards

def apply_filter(value, name):
    if name == "upper":
        return value.upper()
    if name == "lower":
        return value.lower()
    if name == "title":
        return title_case(value)
    if name == "pad4":
        return pad(value, 4)
    if name == "pad6":
        return pad(value, 6)
    if name == "pad12":
        return pad(value, 12)
    if name == "dots":
        return value.replace(" ", ".")
    if name == "rev":
        return reverse(value)
    return value

def render(template, fields):
    pieces = template.split("{")
    result = pieces[0]
    for i in range(1, len(pieces)):
        inner = pieces[i].split("}")
        chain = inner[0].split("|")
        value = fields[chain[0]]
        for f in range(1, len(chain)):
            value = apply_filter(value, chain[f])
        result = result + value + inner[1]
    return result

def make_fields(i):
    fields = {}
    fields["name"] = first[rnd(len(first))]
    fields["city"] = cities[rnd(len(cities))]
    fields["item"] = goods[rnd(len(goods))]
    fields["qty"] = "" + str(1 + rnd(40))
    fields["price"] = "" + str(10 + rnd(990))
    fields["code"] = "K" + str(10000 + i)
    return fields

total = 0
dots = 0
uppers = 0
for i in range(60000):
    fields = make_fields(i)
    line = render(templates[i % len(templates)], fields)
    total = total + len(line)
    dots = dots + len(line.split(".")) - 1
    if line.upper() == line:
        uppers = uppers + 1
    if i % 10000 == 0 or i % 10000 == 1:
        print(line)
print("letters: " + str(total) + ", dots: " + str(dots) + ", all upper: " + str(uppers))
