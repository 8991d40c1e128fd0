# A table of texts: lines of fields joined by ";" are split into a list of
# lists of texts, then each column is tidied with upper() and replace() and
# the rows are joined back into lines.
first_names = ["ravi", "meena", "arun", "kala", "siva", "uma", "vel", "priya"]
cities = ["new-delhi", "chennai", "navi-mumbai", "pune", "port-blair"]
seed = 13
def below(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

lines = []
for i in range(120000):
    name = first_names[below(8)]
    city = cities[below(5)]
    score = below(100)
    lines.append(name + ";" + city + ";" + str(score) + ";" + "id-" + str(i))

table = []
for line in lines:
    table.append(line.split(";"))

for row in range(len(table)):
    table[row][0] = table[row][0].upper()
    table[row][1] = table[row][1].replace("-", " ")
    table[row][3] = table[row][3].replace("id-", "#")

def joined(fields, sep):
    out = fields[0]
    for k in range(1, len(fields)):
        out = out + sep + fields[k]
    return out

totals = {}
for c in cities:
    totals[c.replace("-", " ")] = 0
long_names = 0
for row in table:
    totals[row[1]] = totals[row[1]] + int(row[2])
    if len(row[0]) > 4:
        long_names = long_names + 1
out_lines = []
for row in table:
    out_lines.append(joined(row, " | "))
print(out_lines[0])
print(out_lines[1])
print(out_lines[len(out_lines) - 1])
print("long names: " + str(long_names))
for c in cities:
    print(c.replace("-", " ") + ": " + str(totals[c.replace("-", " ")]))
