# Kahn's topological sort: tasks named by text, a map from each task to the
# tasks that depend on it, indegrees counted in a second map; among the
# ready tasks the one of smallest priority number goes first.
seed = 99
N = 4000

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def task_name(i):
    return "task" + str((i * 7919) % N)

names = []
for i in range(N):
    names.append(task_name(i))

after = {}
indegree = {}
priority = {}
for name in names:
    after[name] = []
    indegree[name] = 0
    priority[name] = rnd(100000)

links = 0
for i in range(1, N):
    fan_in = 1 + rnd(4)
    for k in range(fan_in):
        j = rnd(i)
        before = names[j]
        later = names[i]
        after[before].append(later)
        indegree[later] = indegree[later] + 1
        links = links + 1

def most_urgent(items):
    best = items[0]
    for t in items:
        if priority[t] < priority[best]:
            best = t
    return best

def topo_order(after, indegree, names):
    indegree = dict(indegree)  # the language passes maps by value
    ready = []
    for name in names:
        if indegree[name] == 0:
            ready.append(name)
    order = []
    while len(ready) > 0:
        t = most_urgent(ready)
        ready.remove(t)
        order.append(t)
        for u in after[t]:
            indegree[u] = indegree[u] - 1
            if indegree[u] == 0:
                ready.append(u)
    return order

def join(items, sep):
    text = ""
    for i in range(len(items)):
        if i > 0:
            text = text + sep
        text = text + items[i]
    return text

print("tasks: " + str(N) + ", links: " + str(links))
for round in range(20):
    order = topo_order(after, indegree, names)
    position = {}
    for i in range(len(order)):
        position[order[i]] = i
    bad = 0
    for name in names:
        for u in after[name]:
            if position[u] < position[name]:
                bad = bad + 1
    first = []
    for i in range(6):
        first.append(order[i])
    print("round " + str(round) + ": " + str(len(order)) + " ordered, " + str(bad) + " out of order, starts " + join(first, " > ") + ", ends " + order[len(order) - 1])
