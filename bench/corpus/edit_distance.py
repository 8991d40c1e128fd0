# Edit distance of two texts: the table is a list of rows, each a list.
letters = "acgt"
seed = 2024


def new_text(length):
    global seed
    text = ""
    for i in range(length):
        seed = (seed * 1103515245 + 12345) % 2147483648
        text = text + letters[(seed // 65536) % 4]
    return text


first = new_text(1000)
second = new_text(1000)
n1 = len(first)
n2 = len(second)

table = []
for i in range(n1 + 1):
    row = []
    for j in range(n2 + 1):
        row.append(0)
    table.append(row)
for i in range(n1 + 1):
    table[i][0] = i
for j in range(n2 + 1):
    table[0][j] = j

for i in range(1, n1 + 1):
    for j in range(1, n2 + 1):
        cost = 1
        if first[i - 1] == second[j - 1]:
            cost = 0
        best = table[i - 1][j] + 1
        left = table[i][j - 1] + 1
        if left < best:
            best = left
        corner = table[i - 1][j - 1] + cost
        if corner < best:
            best = corner
        table[i][j] = best

print("நீளங்கள்: " + str(n1) + " " + str(n2))
print("தொலைவு: " + str(table[n1][n2]))
print("பாதியில்: " + str(table[n1 // 2][n2 // 2]))
