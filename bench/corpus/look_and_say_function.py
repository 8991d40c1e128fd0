# Look-and-say inside a function: the letter ch = s[i] compared with the
# letters after it.
def next_term(s):
    out = ""
    i = 0
    n = len(s)
    while i < n:
        ch = s[i]
        count = 1
        while i + count < n and s[i + count] == ch:
            count = count + 1
        out = out + str(count) + ch
        i = i + count
    return out

term = "1"
for step in range(2, 43):
    term = next_term(term)
print(len(term))
