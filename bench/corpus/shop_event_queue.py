# A discrete event simulation of a shop with tellers: events are records in
# a heap kept by a simulation object whose methods push, pop, compare and
# dispatch them; customers are records in a list; waiting ones in a queue.
seed = 99
def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

class Sim:
    def __init__(self, tellers):
        self.heap = []
        self.size = 0
        self.seq = 0
        self.now = 0
        self.free = 0
        self.waiting = []
        self.head = 0
        self.served = 0
        self.total_wait = 0
        self.longest = 0
        self.customers = []
        self.free = tellers
    def less(self, a, b):
        if a["t"] == b["t"]:
            return a["seq"] < b["seq"]
        return a["t"] < b["t"]
    def swap(self, i, j):
        held = self.heap[i]
        self.heap[i] = self.heap[j]
        self.heap[j] = held
    def schedule(self, t, kind, who):
        ev = {"t": t, "seq": self.seq, "kind": kind, "who": who}
        self.seq = self.seq + 1
        if self.size < len(self.heap):
            self.heap[self.size] = ev
        else:
            self.heap.append(ev)
        i = self.size
        self.size = self.size + 1
        while i > 0:
            p = (i - 1) // 2
            if self.less(self.heap[i], self.heap[p]):
                self.swap(i, p)
                i = p
            else:
                break
    def pop(self):
        top = self.heap[0]
        self.size = self.size - 1
        self.heap[0] = self.heap[self.size]
        i = 0
        while True:
            l = i * 2 + 1
            r = l + 1
            m = i
            if l < self.size and self.less(self.heap[l], self.heap[m]):
                m = l
            if r < self.size and self.less(self.heap[r], self.heap[m]):
                m = r
            if m == i:
                break
            self.swap(i, m)
            i = m
        return top
    def start(self, who):
        wait = self.now - self.customers[who]["arrived"]
        self.total_wait = self.total_wait + wait
        if wait > self.longest:
            self.longest = wait
        self.free = self.free - 1
        self.schedule(self.now + self.customers[who]["need"], "done", who)
    def arrive(self, who):
        if self.free > 0:
            self.start(who)
        else:
            self.waiting.append(who)
        next_at = self.now + 1 + rnd(7)
        id = len(self.customers)
        self.customers.append({"arrived": next_at, "need": 5 + rnd(20)})
        self.schedule(next_at, "arrive", id)
    def finish(self, who):
        self.served = self.served + 1
        self.free = self.free + 1
        if self.head < len(self.waiting):
            next = self.waiting[self.head]
            self.head = self.head + 1
            self.start(next)
    def run(self, limit):
        steps = 0
        while self.size > 0 and steps < limit:
            ev = self.pop()
            self.now = ev["t"]
            if ev["kind"] == "arrive":
                self.arrive(ev["who"])
            elif ev["kind"] == "done":
                self.finish(ev["who"])
            steps = steps + 1
        return steps
    def summary(self):
        return "t=" + str(self.now) + " served " + str(self.served) + " waiting " + str(len(self.waiting) - self.head) + " wait sum " + str(self.total_wait) + " longest " + str(self.longest)

sim = Sim(4)
sim.customers.append({"arrived": 0, "need": 10})
sim.schedule(0, "arrive", 0)
for round in range(10):
    sim.run(20000)
    print(sim.summary())
