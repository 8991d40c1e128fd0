# Bouncing balls in a box: each ball an object of decimals whose methods
# move it, bounce it off the walls and tell its energy; a function runs a
# few balls for many steps and reports them.
G = 9.81
W = 40.0
H = 25.0
seed = 17

def unit():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return ((seed // 65536) % 10000) / 10000.0

class Ball:
    def __init__(self, x, y, vx, vy, r):
        self.x = 0.0
        self.y = 0.0
        self.vx = 0.0
        self.vy = 0.0
        self.r = 0.5
        self.bounces = 0
        self.travelled = 0.0
        self.x = x
        self.y = y
        self.vx = vx
        self.vy = vy
        self.r = r
    def step(self, dt):
        self.vy = self.vy - G * dt
        self.vx = self.vx * 0.9999
        dx = self.vx * dt
        dy = self.vy * dt
        self.x = self.x + dx
        self.y = self.y + dy
        self.travelled = self.travelled + abs(dx) + abs(dy)
        self.walls()
    def walls(self):
        if self.x < self.r:
            self.x = 2.0 * self.r - self.x
            self.vx = 0.0 - self.vx
            self.bounces = self.bounces + 1
        if self.x > W - self.r:
            self.x = 2.0 * (W - self.r) - self.x
            self.vx = 0.0 - self.vx
            self.bounces = self.bounces + 1
        if self.y < self.r:
            self.y = 2.0 * self.r - self.y
            self.vy = (0.0 - self.vy) * 0.95
            self.bounces = self.bounces + 1
        if self.y > H - self.r:
            self.y = 2.0 * (H - self.r) - self.y
            self.vy = 0.0 - self.vy
            self.bounces = self.bounces + 1
    def energy(self):
        return 0.5 * (self.vx * self.vx + self.vy * self.vy) + G * self.y
    def kick(self, ax, ay):
        self.vx = self.vx + ax
        self.vy = self.vy + ay

def run(steps, dt):
    a = Ball(1.0 + unit() * 38.0, 1.0 + unit() * 23.0, unit() * 10.0 - 5.0, unit() * 10.0, 0.5)
    b = Ball(1.0 + unit() * 38.0, 1.0 + unit() * 23.0, unit() * 10.0 - 5.0, unit() * 10.0, 0.7)
    c = Ball(1.0 + unit() * 38.0, 1.0 + unit() * 23.0, unit() * 10.0 - 5.0, unit() * 10.0, 0.3)
    for s in range(steps):
        a.step(dt)
        b.step(dt)
        c.step(dt)
        if s % 500 == 0:
            a.kick(unit() - 0.5, unit() * 3.0)
            b.kick(unit() - 0.5, unit() * 3.0)
            c.kick(unit() - 0.5, unit() * 3.0)
    e = a.energy() + b.energy() + c.energy()
    print(str(steps) + " steps of " + "%f" % dt + ": bounces " + str(a.bounces) + " " + str(b.bounces) + " " + str(c.bounces) + ", energy " + "%f" % e)
    print("  a at (" + "%f" % a.x + ", " + "%f" % a.y + "), travelled " + "%f" % (a.travelled + b.travelled + c.travelled))
    return a.bounces + b.bounces + c.bounces

total = 0
for k in range(6):
    total = total + run(80000, 0.002 + k * 0.001)
print("bounces in all: " + str(total))
