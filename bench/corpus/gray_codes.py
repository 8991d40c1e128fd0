# Gray codes: two codes one after the other differ in one bit only; each is
# also written out as a text of binary digits.
def gray(n):
    return n ^ (n >> 1)

def from_gray(g):
    n = g
    shift = g >> 1
    while shift > 0:
        n = n ^ shift
        shift = shift >> 1
    return n

def ones(n):
    count = 0
    while n > 0:
        count = count + (n & 1)
        n = n >> 1
    return count

def binary_text(n, width):
    t = ""
    for i in range(width):
        if ((n >> (width - 1 - i)) & 1) == 1:
            t = t + "1"
        else:
            t = t + "0"
    return t

bits = 18
size = 1 << bits
errors = 0
previous = gray(0)
ones_total = 0
for n in range(1, size):
    this = gray(n)
    if ones(this ^ previous) != 1:
        errors = errors + 1
    if from_gray(this) != n:
        errors = errors + 1
    t = binary_text(this, bits)
    ones_total = ones_total + len(t.replace("0", ""))
    if n % 32768 == 0:
        print(str(n) + " -> " + t)
    previous = this
print("குறிகள்: " + str(size) + ", பிழைகள்: " + str(errors) + ", ஒன்றுகள்: " + str(ones_total))
print("கடைசி: " + binary_text(gray(size - 1), bits) + ", தலைகீழ்: " + str(from_gray(gray(size - 1))))
