# Breadth-first search over a grid of 0/1 cells; the queue is a list whose
# front is taken off with remove each step. A cell is kept as row*W+col.
seed = 2024
W = 160
H = 120

def next_rand(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def make_grid(w, h, wall_pct):
    grid = []
    for r in range(h):
        row = []
        for c in range(w):
            if next_rand(100) < wall_pct:
                row.append(1)
            else:
                row.append(0)
        grid.append(row)
    grid[0][0] = 0
    return grid

def bfs(grid, start_r, start_c):
    dist = []
    for r in range(H):
        line = []
        for c in range(W):
            line.append(0 - 1)
        dist.append(line)
    dist[start_r][start_c] = 0
    queue = [start_r * W + start_c]
    dr = [1, 0, 0 - 1, 0]
    dc = [0, 1, 0, 0 - 1]
    while len(queue) > 0:
        cell = queue[0]
        queue.remove(cell)
        r = cell // W
        c = cell % W
        for k in range(4):
            nr = r + dr[k]
            nc = c + dc[k]
            if nr >= 0 and nr < H and nc >= 0 and nc < W:
                if grid[nr][nc] == 0 and dist[nr][nc] == (0 - 1):
                    dist[nr][nc] = dist[r][c] + 1
                    queue.append(nr * W + nc)
    return dist

grand = 0
for trial in range(24):
    grid = make_grid(W, H, 20 + trial % 4 * 3)
    dist = bfs(grid, 0, 0)
    reached = 0
    longest = 0
    for row in dist:
        for v in row:
            if v >= 0:
                reached = reached + 1
                if v > longest:
                    longest = v
    grand = grand + reached
    print("trial " + str(trial) + ": reached " + str(reached) + ", longest path " + str(longest) + ", corner " + str(dist[H - 1][W - 1]))
print("total reached: " + str(grand))
