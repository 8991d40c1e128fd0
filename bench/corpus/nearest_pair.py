# Points as maps {"x": .., "y": ..} of decimals; a distance function and a
# brute-force search for the closest pair, then each point's nearest neighbour.
import math
seed = 31337

def uniform():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % 10000 / 100.0

def make_point(x, y):
    return {"x": x, "y": y}

def distance(p, q):
    dx = p["x"] - q["x"]
    dy = p["y"] - q["y"]
    return math.sqrt(dx * dx + dy * dy)

def closest_pair(points):
    best = 1000000.0
    bi = 0
    bj = 0
    for i in range(len(points)):
        for j in range(i + 1, len(points)):
            d = distance(points[i], points[j])
            if d < best:
                best = d
                bi = i
                bj = j
    return [bi, bj, best]

points = []
for k in range(1100):
    points.append(make_point(uniform(), uniform()))

result = closest_pair(points)
a = points[result[0]]
b = points[result[1]]
print("closest: #" + str(result[0]) + " (" + "%f" % a["x"] + ", " + "%f" % a["y"] + ") and #" + str(result[1]) + " (" + "%f" % b["x"] + ", " + "%f" % b["y"] + ")")
print("distance: " + "%f" % result[2])

# the centre of the cloud, and the point furthest from it
cx = 0.0
cy = 0.0
for p in points:
    cx = cx + p["x"]
    cy = cy + p["y"]
centre = make_point(cx / len(points), cy / len(points))
far = 0
for k in range(len(points)):
    if distance(points[k], centre) > distance(points[far], centre):
        far = k
print("centre: (" + "%f" % centre["x"] + ", " + "%f" % centre["y"] + "), furthest #" + str(far) + " at " + "%f" % distance(points[far], centre))

# sum over points of the distance to the nearest other point
total = 0.0
for i in range(len(points)):
    nearest = 1000000.0
    for j in range(len(points)):
        if i != j:
            d = distance(points[i], points[j])
            if d < nearest:
                nearest = d
    total = total + nearest
print("mean nearest-neighbour distance: " + "%f" % (total / len(points)))
