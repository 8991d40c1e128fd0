# Game of Life on a torus of 0/1 integers; the neighbour count walks a
# list of the eight offsets written in the function, as Python code does.
N = 64
seed = 77

def lcg():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return seed

def make_board(n):
    b = []
    for i in range(n):
        b.append([])
        for j in range(n):
            if (lcg() // 65536) % 5 == 0:
                b[i].append(1)
            else:
                b[i].append(0)
    return b

def count_around(b, i, j):
    count = 0
    for off in [[-1, -1], [-1, 0], [-1, 1], [0, -1], [0, 1], [1, -1], [1, 0], [1, 1]]:
        count = count + b[(i + off[0] + N) % N][(j + off[1] + N) % N]
    return count

def tick(b):
    nb = []
    for i in range(N):
        nb.append([])
        for j in range(N):
            around = count_around(b, i, j)
            alive = 0
            if around == 3:
                alive = 1
            elif around == 2 and b[i][j] == 1:
                alive = 1
            nb[i].append(alive)
    return nb

def alive_count(b):
    s = 0
    for i in range(N):
        for j in range(N):
            s = s + b[i][j]
    return s

life = make_board(N)
for gen in range(100):
    life = tick(life)
    if gen % 25 == 24:
        print("after " + str(gen + 1) + ": " + str(alive_count(life)))
