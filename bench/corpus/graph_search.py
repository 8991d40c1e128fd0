# A map of towns: town name -> list of neighbour names. Breadth-first search
# gives distances; depth-first search with a stack counts the connected parts.
seed = 4321
N = 8000

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def city(i):
    return "city" + str(i)

def build_graph(n, edges):
    g = {}
    for i in range(n):
        g[city(i)] = []
    for k in range(edges):
        a = city(rnd(n))
        b = city(rnd(n))
        if a != b:
            g[a].append(b)
            g[b].append(a)
    return g

def bfs(graph, start):
    dist = {}
    for name in sorted(graph):
        dist[name] = 0 - 1
    dist[start] = 0
    queue = [start]
    head = 0
    while head < len(queue):
        u = queue[head]
        head = head + 1
        for v in graph[u]:
            if dist[v] == (0 - 1):
                dist[v] = dist[u] + 1
                queue.append(v)
    return dist

def components(graph):
    seen = {}
    for name in sorted(graph):
        seen[name] = False
    count = 0
    largest = 0
    stack = []
    for name in sorted(graph):
        if not seen[name]:
            count = count + 1
            size = 0
            stack = [name]
            top = 1
            seen[name] = True
            while top > 0:
                top = top - 1
                u = stack[top]
                size = size + 1
                for v in graph[u]:
                    if not seen[v]:
                        seen[v] = True
                        if top < len(stack):
                            stack[top] = v
                        else:
                            stack.append(v)
                        top = top + 1
            if size > largest:
                largest = size
    return [count, largest]

graph = build_graph(N, 10000)
links = 0
for name in sorted(graph):
    links = links + len(graph[name])
print("cities: " + str(len(graph)) + ", links: " + str(links))
parts = components(graph)
print("components: " + str(parts[0]) + ", largest: " + str(parts[1]))
for trip in range(48):
    s = rnd(N)
    d = bfs(graph, city(s))
    reached = 0
    total = 0
    far = city(s)
    for name in sorted(d):
        if d[name] >= 0:
            reached = reached + 1
            total = total + d[name]
            if d[name] > d[far]:
                far = name
    print("from " + city(s) + ": reached " + str(reached) + ", total hops " + str(total) + ", farthest " + far + " at " + str(d[far]))
