# A pipeline of steps kept as lambdas in a list, applied to every number in
# turn, and a table of texts (a list of lists) turned on its side.
steps = [lambda x: x * 3 + 1, lambda x: x % 1000003, lambda x: x * x % 1009, lambda x: x + 7]
def run_all(fs, v):
    for f in fs:
        v = f(v)
    return v

acc = 0
for i in range(800000):
    acc = (acc + run_all(steps, i)) % 1000000007
print("pipeline: " + str(acc))

grid = []
for r in range(300):
    row = []
    for c in range(40):
        row.append("r" + str(r) + "c" + str(c))
    grid.append(row)

def turned(g):
    out = []
    for c in range(len(g[0])):
        col = []
        for r in range(len(g)):
            col.append(g[r][c])
        out.append(col)
    return out

t = grid
for k in range(18):
    t = turned(t)
print("rows: " + str(len(t)) + ", first: " + t[0][0] + ", last: " + t[299][39])
count = 0
for row in t:
    for cell in row:
        if cell[1] == "9":
            count = count + 1
print("cells with 9 second: " + str(count))
