# Caesar cipher: every letter of a long text moved along the alphabet,
# one letter at a time, pass after pass.
alphabet = "abcdefghijklmnopqrstuvwxyz"

seed = 42
def next_random():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return seed // 65536

def make_text(n):
    t = ""
    for i in range(n):
        r = next_random()
        if r % 7 == 0:
            t = t + " "
        else:
            t = t + alphabet[r % 26]
    return t

def shift_char(c, k):
    for i in range(26):
        if alphabet[i] == c:
            return alphabet[(i + k) % 26]
    return c

def encode(s, k):
    out = ""
    for j in range(len(s)):
        out = out + shift_char(s[j], k)
    return out

def count_of(s, c):
    n = 0
    for j in range(len(s)):
        if s[j] == c:
            n = n + 1
    return n

text = make_text(100000)
print("text: " + str(len(text)) + " letters, " + str(count_of(text, "e")) + " e")
shifts = [3, 11, 7, 25, 1, 18]
secret = text
for k in shifts:
    secret = encode(secret, k)
    print("shift " + str(k) + ": " + secret[0] + secret[1] + secret[2] + secret[3] + secret[4] + secret[5] + " " + str(count_of(secret, "e")) + " e")
back = encode(secret, 26 - (3 + 11 + 7 + 25 + 1 + 18) % 26)
if back == text:
    print("decoded: the same text")
else:
    print("decoded: a different text")
