# Run-length code: runs of one letter written as a count and the
# letter, then read back and checked against the text.
seed = 9
def random_below(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def make_runs(count):
    letters = "wxyz"
    text = ""
    for r in range(count):
        letter = letters[random_below(4)]
        length = 1 + random_below(12)
        for k in range(length):
            text = text + letter
    return text

def run_text(count, letter):
    return str(count) + letter

def encode(text):
    out = ""
    i = 0
    while i < len(text):
        letter = text[i]
        count = 1
        while i + count < len(text) and text[i + count] == letter and count < 9:
            count = count + 1
        out = out + run_text(count, letter)
        i = i + count
    return out

def decode(code):
    out = ""
    i = 0
    while i < len(code):
        count = int(code[i])
        for k in range(count):
            out = out + code[i + 1]
        i = i + 2
    return out

text = make_runs(60000)
code = encode(text)
back = decode(code)
print("text: " + str(len(text)) + " letters")
print("encoded: " + str(len(code)) + " letters, beginning " + code[0] + code[1] + code[2] + code[3] + code[4] + code[5])
if back == text:
    print("decoded: the same")
else:
    print("decoded: different")
