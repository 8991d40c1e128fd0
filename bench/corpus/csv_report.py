# Comma-separated rows made as text, split back, tidied with the text
# built-ins, and summed by a column; each row's label built by calls.
streets = ["anna salai", "mount road", "east coast road", "gandhi street", "nehru nagar"]
seed = 11
def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def title(word):
    return word.upper()

def label(fields):
    return title(fields[1]) + " #" + fields[0] + " (" + fields[1].replace(" ", "_") + ")"

rows = []
for i in range(220000):
    rows.append("" + str(i) + "," + streets[rnd(5)] + "," + str(rnd(1000)) + "," + str(rnd(7)))

total = 0
longest = ""
by_day = [0, 0, 0, 0, 0, 0, 0]
for line in rows:
    f = line.split(",")
    amount = int(f[2])
    total = total + amount
    day = int(f[3])
    by_day[day] = by_day[day] + amount
    l = label(f)
    if len(l) > len(longest):
        longest = l
print("total: " + str(total))
print("longest label: " + longest)
for d in range(7):
    print("day " + str(d) + ": " + str(by_day[d]))
