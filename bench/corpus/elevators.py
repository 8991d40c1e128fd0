# Four elevators in a 20-floor building. Each elevator is an object holding
# its riders (records as maps); people wait in per-floor lists of records.
# Each tick people arrive, every car unloads, loads and moves one floor.
FLOORS = 20
seed = 7
waiting = []

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

class Elevator:
    def __init__(self, name, floor):
        self.name = ""
        self.floor = 0
        self.direction = 1
        self.riders = []
        self.capacity = 8
        self.delivered = 0
        self.ride_total = 0
        self.wait_total = 0
        self.moves = 0
        self.name = name
        self.floor = floor
    def unload(self, t):
        keep = []
        for r in self.riders:
            if r["dest"] == self.floor:
                self.delivered = self.delivered + 1
                self.ride_total = self.ride_total + t - r["boarded"]
            else:
                keep.append(r)
        self.riders = keep
    def load(self, t):
        left = []
        for r in waiting[self.floor]:
            if len(self.riders) < self.capacity:
                r["boarded"] = t
                self.riders.append(r)
                self.wait_total = self.wait_total + t - r["born"]
            else:
                left.append(r)
        waiting[self.floor] = left
    def work_ahead(self, dir):
        for r in self.riders:
            if (r["dest"] - self.floor) * dir > 0:
                return True
        f = self.floor + dir
        while f >= 0 and f < FLOORS:
            if len(waiting[f]) > 0:
                return True
            f = f + dir
        return False
    def step(self, t):
        self.unload(t)
        self.load(t)
        if not self.work_ahead(self.direction):
            self.direction = 0 - self.direction
        if self.work_ahead(self.direction):
            self.floor = self.floor + self.direction
            self.moves = self.moves + 1
    def report(self):
        return self.name + ": delivered " + str(self.delivered) + ", waited " + str(self.wait_total) + ", rode " + str(self.ride_total) + ", moves " + str(self.moves) + ", on board " + str(len(self.riders))

def arrivals(t, rate):
    made = 0
    while rnd(100) < rate:
        src = rnd(FLOORS)
        dst = rnd(FLOORS)
        if dst != src:
            waiting[src].append({"dest": dst, "born": t, "boarded": 0})
            made = made + 1
    return made

def still_waiting():
    n = 0
    for q in waiting:
        n = n + len(q)
    return n

def simulate(ticks, rate):
    global waiting
    waiting = []
    for f in range(FLOORS):
        waiting.append([])
    a = Elevator("A", 0)
    b = Elevator("B", 5)
    c = Elevator("C", 10)
    d = Elevator("D", 19)
    people = 0
    for t in range(ticks):
        people = people + arrivals(t, rate)
        a.step(t)
        b.step(t)
        c.step(t)
        d.step(t)
    print("rate " + str(rate) + ": " + str(people) + " people, " + str(still_waiting()) + " still waiting")
    print(a.report())
    print(b.report())
    print(c.report())
    print(d.report())
    return a.delivered + b.delivered + c.delivered + d.delivered

total = 0
total = total + simulate(30000, 40)
total = total + simulate(30000, 70)
print("delivered in all: " + str(total))
