# Longest common subsequence of two texts: a table of lengths filled row by
# row, then walked back to spell the subsequence out.
seed = 3
def random_text(n):
    global seed
    letters = "acgt"
    t = ""
    for i in range(n):
        seed = (seed * 1103515245 + 12345) % 2147483648
        t = t + letters[(seed // 65536) % 4]
    return t

def bigger(x, y):
    if x > y:
        return x
    return y

def lcs_table(a, b):
    table = []
    for i in range(len(a) + 1):
        row = []
        for j in range(len(b) + 1):
            row.append(0)
        table.append(row)
    for i in range(1, len(a) + 1):
        for j in range(1, len(b) + 1):
            if a[i - 1] == b[j - 1]:
                table[i][j] = table[i - 1][j - 1] + 1
            else:
                table[i][j] = bigger(table[i - 1][j], table[i][j - 1])
    return table

def walk_back(table, a, b):
    i = len(a)
    j = len(b)
    common = ""
    while i > 0 and j > 0:
        if a[i - 1] == b[j - 1]:
            common = a[i - 1] + common
            i = i - 1
            j = j - 1
        elif table[i - 1][j] >= table[i][j - 1]:
            i = i - 1
        else:
            j = j - 1
    return common

first = random_text(2000)
second = random_text(1900)
table = lcs_table(first, second)
common = walk_back(table, first, second)
print("lengths: " + str(len(first)) + " and " + str(len(second)))
print("longest common subsequence: " + str(table[len(first)][len(second)]))
print("it begins " + common[0] + common[1] + common[2] + common[3] + common[4] + common[5] + common[6] + common[7])
print("spelled out: " + str(len(common)) + " letters")
