# Look-and-say, each term made from the one before by a function that
# reads it letter by letter.
def next_term(s):
    result = ""
    i = 0
    while i < len(s):
        ch = s[i]
        count = 0
        while i < len(s) and s[i] == ch:
            count = count + 1
            i = i + 1
        result += str(count) + ch
    return result

term = "1"
for n in range(1, 51):
    term = next_term(term)
    if n % 5 == 0:
        print(str(n) + ": " + str(len(term)))
print("first letters: " + term[0] + term[1] + term[2] + term[3] + term[4])
