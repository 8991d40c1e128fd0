# Game of Life on a 64 x 64 grid whose edges wrap around.
size = 64
seed = 7
grid = []
for i in range(size):
    row = []
    for j in range(size):
        seed = (seed * 1103515245 + 12345) % 2147483648
        if (seed // 65536) % 3 == 0:
            row.append(1)
        else:
            row.append(0)
    grid.append(row)


def population(g):
    total = 0
    for i in range(size):
        for j in range(size):
            total = total + g[i][j]
    return total


print("தொடக்கம்: " + str(population(grid)))
for generation in range(1, 241):
    new = []
    for i in range(size):
        up = (i - 1 + size) % size
        down = (i + 1) % size
        row = []
        for j in range(size):
            left = (j - 1 + size) % size
            right = (j + 1) % size
            around = grid[up][left] + grid[up][j] + grid[up][right]
            around = around + grid[i][left] + grid[i][right]
            around = around + grid[down][left] + grid[down][j] + grid[down][right]
            if around == 3 or (around == 2 and grid[i][j] == 1):
                row.append(1)
            else:
                row.append(0)
        new.append(row)
    grid = new
    if generation % 40 == 0:
        print("தலைமுறை " + str(generation) + ": " + str(population(grid)))

for i in range(8):
    line = ""
    for j in range(32):
        if grid[i][j] == 1:
            line = line + "#"
        else:
            line = line + "."
    print(line)
