# Caesar shift: each letter moved by a function, the call's result joined
# onto the text.
letters = "abcdefghijklmnopqrstuvwxyz"

def shift_char(c, k):
    for i in range(26):
        if letters[i] == c:
            return letters[(i + k) % 26]
    return c

def make_text(n):
    t = ""
    for j in range(n):
        t = t + letters[(j * 7 + j // 3) % 26]
    return t

s = make_text(75000)
for p in range(2):
    k = p + 3
    out = ""
    for j in range(len(s)):
        out = out + shift_char(s[j], k)
    s = out
print(len(s))
t = ""
for j in range(40):
    t = t + s[j]
print(t)
