# Dijkstra's shortest paths; the graph is a map from node name to a list of
# [neighbour, weight] pairs, the frontier a plain list scanned for its minimum.
seed = 12345
INF = 1000000000

def rand_int(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def node_name(i):
    return "v" + str(i)

def build_graph(n, extra):
    graph = {}
    for i in range(n):
        graph[node_name(i)] = []
    for i in range(1, n):
        j = rand_int(i)
        w = 1 + rand_int(20)
        graph[node_name(i)].append([node_name(j), w])
        graph[node_name(j)].append([node_name(i), w])
    for k in range(extra):
        a = rand_int(n)
        b = rand_int(n)
        w = 1 + rand_int(50)
        graph[node_name(a)].append([node_name(b), w])
    return graph

def dijkstra(graph, source):
    dist = {}
    for name in sorted(graph):
        dist[name] = INF
    dist[source] = 0
    frontier = [source]
    while len(frontier) > 0:
        best = frontier[0]
        for cand in frontier:
            if dist[cand] < dist[best]:
                best = cand
        frontier.remove(best)
        for edge in graph[best]:
            nxt = edge[0]
            nd = dist[best] + edge[1]
            if nd < dist[nxt]:
                if dist[nxt] == INF:
                    frontier.append(nxt)
                dist[nxt] = nd
    return dist

graph = build_graph(2500, 5000)
edges = 0
for name in sorted(graph):
    edges = edges + len(graph[name])
print("nodes: " + str(len(graph)) + ", edges: " + str(edges))

for s in [0, 7, 500, 2499]:
    d = dijkstra(graph, node_name(s))
    total = 0
    far_name = ""
    far = 0 - 1
    for name in sorted(d):
        total = total + d[name]
        if d[name] > far:
            far = d[name]
            far_name = name
    print("from " + node_name(s) + ": total " + str(total) + ", farthest " + far_name + " at " + str(far) + ", to v1: " + str(d["v1"]))
