# Heat spreading over a plate: a grid of decimals (a list of lists), each
# step a new grid made by a function from the old one's neighbours.
size = 80
def make_grid(n):
    g = []
    for i in range(n):
        row = []
        for j in range(n):
            row.append(0.0)
        g.append(row)
    return g

def step(g, n):
    fresh = make_grid(n)
    for i in range(1, n - 1):
        for j in range(1, n - 1):
            fresh[i][j] = (g[i - 1][j] + g[i + 1][j] + g[i][j - 1] + g[i][j + 1]) * 0.25
    for j in range(n):
        fresh[0][j] = 100.0
    return fresh

def average(g, n):
    total = 0.0
    for row in g:
        for v in row:
            total = total + v
    return total / (n * n)

grid = make_grid(size)
for t in range(1, 601):
    grid = step(grid, size)
    if t % 100 == 0:
        print("step " + str(t) + ": average " + "%f" % average(grid, size) + ", centre " + "%f" % grid[size // 2][size // 2])
