# A maze carved by a depth-first backtracker with a seeded linear
# congruential random, then solved by a breadth-first search; walls are a
# grid of truth values, distances a grid of integers.
seed = 1
cw = 0
ch = 0
wall = []
visited = []

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def filled(h, w, value):
    g = []
    for y in range(h):
        line = []
        for x in range(w):
            line.append(value)
        g.append(line)
    return g

def shuffled_dirs():
    ds = [[0, -1], [1, 0], [0, 1], [-1, 0]]
    i = 3
    while i > 0:
        j = rnd(i + 1)
        tmp = ds[i]
        ds[i] = ds[j]
        ds[j] = tmp
        i = i - 1
    return ds

def generate(w, h):
    global cw, ch, wall, visited
    cw = w
    ch = h
    wall = filled(2 * h + 1, 2 * w + 1, True)
    visited = filled(h, w, False)
    stack_x = [0]
    stack_y = [0]
    sp = 1
    visited[0][0] = True
    wall[1][1] = False
    while sp > 0:
        cx = stack_x[sp - 1]
        cy = stack_y[sp - 1]
        moved = False
        for d in shuffled_dirs():
            nx = cx + d[0]
            ny = cy + d[1]
            if nx >= 0 and nx < cw and ny >= 0 and ny < ch:
                if not visited[ny][nx]:
                    visited[ny][nx] = True
                    wall[2 * cy + 1 + d[1]][2 * cx + 1 + d[0]] = False
                    wall[2 * ny + 1][2 * nx + 1] = False
                    if sp == len(stack_x):
                        stack_x.append(nx)
                        stack_y.append(ny)
                    else:
                        stack_x[sp] = nx
                        stack_y[sp] = ny
                    sp = sp + 1
                    moved = True
                    break
        if not moved:
            sp = sp - 1

def solve():
    gh = 2 * ch + 1
    gw = 2 * cw + 1
    dist = filled(gh, gw, -1)
    queue = [[1, 1]]
    head = 0
    dist[1][1] = 0
    while head < len(queue):
        here = queue[head]
        head = head + 1
        x = here[0]
        y = here[1]
        for d in [[0, -1], [1, 0], [0, 1], [-1, 0]]:
            nx = x + d[0]
            ny = y + d[1]
            if not wall[ny][nx] and dist[ny][nx] == -1:
                dist[ny][nx] = dist[y][x] + 1
                queue.append([nx, ny])
    # walk back from the far corner, counting turns
    x = gw - 2
    y = gh - 2
    turns = 0
    last = -1
    while dist[y][x] > 0:
        k = 0
        for d in [[0, -1], [1, 0], [0, 1], [-1, 0]]:
            if dist[y + d[1]][x + d[0]] == dist[y][x] - 1:
                x = x + d[0]
                y = y + d[1]
                if last != k:
                    turns = turns + 1
                last = k
                break
            k = k + 1
    return [dist[gh - 2][gw - 2], turns, head]

def picture(upto):
    for y in range(upto):
        s = ""
        for cell in wall[y]:
            if cell:
                s = s + "#"
            else:
                s = s + " "
        print(s)

for round in range(20):
    seed = 1000 + round
    generate(80, 50)
    answer = solve()
    print("maze " + str(round) + ": path " + str(answer[0]) + ", turns " + str(answer[1]) + ", cells seen " + str(answer[2]))
picture(7)
