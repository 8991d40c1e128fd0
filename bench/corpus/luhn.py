# Luhn check digits: card numbers written as texts, each digit read back
# with int(), every second one from the right doubled.
seed = 31
def digit():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % 10

def luhn_sum(number):
    total = 0
    double = False
    i = len(number) - 1
    while i >= 0:
        d = int(number[i])
        if double:
            d = d * 2
            if d > 9:
                d = d - 9
        total = total + d
        double = not double
        i = i - 1
    return total

def check_digit(partial):
    return (10 - luhn_sum(partial + "0") % 10) % 10

def is_valid(number):
    return luhn_sum(number) % 10 == 0

valid = 0
broken = 0
first = ""
for n in range(45000):
    partial = "4"
    for k in range(14):
        partial = partial + str(digit())
    card = partial + str(check_digit(partial))
    if n == 0:
        first = card
    if n % 3 == 0:
        card = card.replace("7", "1")
    if is_valid(card):
        valid = valid + 1
    else:
        broken = broken + 1
print("first card: " + first + " valid: " + ("மெய்" if is_valid(first) else "பொய்"))
print("valid: " + str(valid) + ", broken: " + str(broken))
