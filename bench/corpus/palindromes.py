# Palindromic numbers: each number made a text, reversed letter by letter
# in a function with a while loop, and compared with itself.
def rev(s):
    out = ""
    i = len(s) - 1
    while i >= 0:
        out = out + s[i]
        i = i - 1
    return out

def main():
    count = 0
    last = 0
    for n in range(1, 1400000):
        s = "" + str(n)
        if s == rev(s):
            count = count + 1
            last = n
    print("இருபுற எண்கள்: " + str(count))
    print("கடைசி: " + str(last))
main()
