# A template filler: letters made from templates with {name} places, filled
# from records (maps of texts) by reading the template letter by letter, and
# again by replacing each {key} with replace(); money written with commas.
templates = ["Dear {title} {name}, your order #{id} of {count} items comes to Rs. {amount}.", "{name} ({city}): {count} x {item} = Rs. {amount}, ref {id}", "Hello {name}! Your {item} ships to {city} on day {day}. Thanks, {shop}."]
names = ["Kavin", "Meena", "Arul", "Nila", "Selvi", "Ravi", "Uma", "Karthik"]
cities = ["Madurai", "Chennai", "Kovai", "Salem", "Trichy"]
items = ["lamp", "kettle", "book", "chair", "fan", "radio"]
titles = ["Mr.", "Ms.", "Dr."]
seed = 606

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def with_commas(n):
    digits = "" + str(n)
    out = ""
    count = 0
    i = len(digits) - 1
    while i >= 0:
        if count > 0 and count % 3 == 0:
            out = "," + out
        out = digits[i] + out
        count = count + 1
        i = i - 1
    return out

def make_record(i):
    r = {}
    r["id"] = "A" + str(1000 + i)
    r["name"] = names[rnd(8)]
    r["title"] = titles[rnd(3)]
    r["city"] = cities[rnd(5)]
    r["item"] = items[rnd(6)]
    r["count"] = "" + str(1 + rnd(9))
    r["amount"] = with_commas(rnd(5000000))
    r["day"] = "" + str(1 + rnd(28))
    r["shop"] = "Kadai"
    return r

def fill(template, record):
    out = ""
    i = 0
    while i < len(template):
        c = template[i]
        if c == "{":
            key = ""
            i = i + 1
            while template[i] != "}":
                key = key + template[i]
                i = i + 1
            out = out + record[key]
        else:
            out = out + c
        i = i + 1
    return out

def fill_by_replace(template, record):
    out = template
    for key in record:
        out = out.replace("{" + key + "}", record[key])
    return out

same = 0
letters = 0
longest = ""
for i in range(45000):
    rec = make_record(i)
    t = templates[i % 3]
    a = fill(t, rec)
    b = fill_by_replace(t, rec)
    if a == b:
        same = same + 1
    letters = letters + len(a)
    if len(a) > len(longest):
        longest = a
    if i % 9000 == 0:
        print(a)
print("same both ways: " + str(same))
print("letters: " + str(letters))
print("longest: " + longest)
