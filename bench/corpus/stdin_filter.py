# A filter: every reading read from standard input is printed again at
# once, its fields in another order, the temperature also in Fahrenheit,
# and the failed ones marked; a count at the end.
import sys
def fahrenheit(c):
    return c * 9 / 5 + 32

def reformat(line):
    f = line.split(" ")
    t = float(f[1])
    mark = ""
    if f[3] == "FAIL":
        mark = " <-- check"
    return f[3] + "\t" + f[0] + "\t" + f[1] + "C\t" + "%f" % fahrenheit(t) + "F\t" + f[2] + "%" + mark

count = 0
while True:
    line = sys.stdin.readline().rstrip("\n")
    if line == "":
        break
    print(reformat(line))
    count = count + 1
print("lines: " + str(count))
