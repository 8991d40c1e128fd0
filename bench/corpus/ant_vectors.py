# Langton's ants on a torus with a small integer vector structure: each
# step makes a new heading and a new position (Vec objects), the grid is
# a flat list of colours, the vector's methods answer index and distance.
W = 64
H = 64
grid = []

class Vec:
    def __init__(self, x, y):
        self.x = 0
        self.y = 0
        self.x = x
        self.y = y
    def index(self):
        return self.y * W + self.x
    def manhattan(self, ox, oy):
        dx = self.x - ox
        dy = self.y - oy
        if dx < 0:
            dx = 0 - dx
        if dy < 0:
            dy = 0 - dy
        return dx + dy
    def text(self):
        return "(" + str(self.x) + ", " + str(self.y) + ")"

def reset():
    global grid
    grid = []
    for i in range(W * H):
        grid.append(0)

def run_ant(steps, sx, sy, colours):
    reset()
    pos = Vec(sx, sy)
    heading = Vec(0, 0 - 1)
    far = 0
    for s in range(steps):
        at = pos.index()
        c = grid[at]
        if c % 2 == 0:
            heading = Vec(0 - heading.y, heading.x)
        else:
            heading = Vec(heading.y, 0 - heading.x)
        grid[at] = (c + 1) % colours
        pos = Vec((pos.x + heading.x + W) % W, (pos.y + heading.y + H) % H)
        d = pos.manhattan(sx, sy)
        if d > far:
            far = d
    lit = 0
    for v in grid:
        if v > 0:
            lit = lit + 1
    print(str(steps) + " steps from " + Vec(sx, sy).text() + ": ends at " + pos.text() + " heading " + heading.text() + ", " + str(lit) + " cells coloured, farthest " + str(far))
    return lit

total = 0
total = total + run_ant(150000, 32, 32, 2)
total = total + run_ant(150000, 10, 50, 3)
total = total + run_ant(150000, 0, 0, 4)
print("coloured in all: " + str(total))
