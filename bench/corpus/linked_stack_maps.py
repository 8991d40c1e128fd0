# A stack as a chain of maps ({"value": v, "next": rest}, the empty map at
# the bottom) and a queue as a map of node maps by text ids, each naming the
# next one (a map key cannot be removed, so the queue keeps its used nodes);
# functions push and pop them many times.
seed = 31
top = {}
depth = 0
nodes = {}
head = 0
tail = 0
issued = 0

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def push(v):
    global top, depth
    top = {"value": v, "next": top}
    depth = depth + 1

def pop():
    global top, depth
    v = top["value"]
    top = top["next"]
    depth = depth - 1
    return v

def enqueue(v):
    global issued, head, tail
    id = "n" + str(issued)
    issued = issued + 1
    nodes[id] = {"value": v, "next": ""}
    if tail == "":
        head = id
    else:
        nodes[tail]["next"] = id
    tail = id

def dequeue():
    global head, tail
    node = nodes[head]
    head = node["next"]
    if head == "":
        tail = ""
    return node["value"]

def stack_round(ops, limit):
    global top, depth
    top = {}
    depth = 0
    deepest = 0
    total = 0
    for i in range(ops):
        if depth == 0 or (depth < limit and rnd(100) < 55):
            push(rnd(1000))
            if depth > deepest:
                deepest = depth
        else:
            total = (total * 31 + pop()) % 1000003
    print("stack of " + str(ops) + " ops: deepest " + str(deepest) + ", left " + str(depth) + ", check " + str(total))
    return total

def queue_round(ops):
    global head, tail
    head = ""
    tail = ""
    length = 0
    longest = 0
    total = 0
    for i in range(ops):
        if length == 0 or rnd(100) < 52:
            enqueue(rnd(1000))
            length = length + 1
            if length > longest:
                longest = length
        else:
            total = (total * 31 + dequeue()) % 1000003
            length = length - 1
    print("queue of " + str(ops) + " ops: longest " + str(longest) + ", left " + str(length) + " (" + str(len(nodes)) + " nodes), check " + str(total))
    return total

all = 0
all = all + stack_round(140000, 20)
all = all + stack_round(140000, 60)
all = all + queue_round(140000)
all = all + queue_round(60000)
print("all: " + str(all))
