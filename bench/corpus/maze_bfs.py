# A maze kept as a list of texts; a breadth-first search inside a function
# finds how far the corner reaches, the queue a list with a head index.
seed = 7
def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def make_maze(w, h):
    rows = []
    for y in range(h):
        line = ""
        for x in range(w):
            if rnd(100) < 28 and not (x == 0 and y == 0):
                line = line + "#"
            else:
                line = line + "."
        rows.append(line)
    return rows

def shortest(maze, w, h):
    seen = []
    for y in range(h):
        row = []
        for x in range(w):
            row.append(False)
        seen.append(row)
    qx = [0]
    qy = [0]
    qd = [0]
    seen[0][0] = True
    head = 0
    reached = 0
    far = 0
    while head < len(qx):
        x = qx[head]
        y = qy[head]
        d = qd[head]
        head = head + 1
        reached = reached + 1
        if d > far:
            far = d
        steps = [[1, 0], [0, 1], [-1, 0], [0, -1]]
        for s in steps:
            nx = x + s[0]
            ny = y + s[1]
            if nx >= 0 and ny >= 0 and nx < w and ny < h:
                if not seen[ny][nx] and maze[ny][nx] == ".":
                    seen[ny][nx] = True
                    qx.append(nx)
                    qy.append(ny)
                    qd.append(d + 1)
    return [reached, far]

total = 0
for round in range(30):
    maze = make_maze(160, 120)
    r = shortest(maze, 160, 120)
    total = total + r[0]
    print("maze " + str(round) + ": reached " + str(r[0]) + ", farthest " + str(r[1]))
print("all reached: " + str(total))
