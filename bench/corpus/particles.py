# Particles falling and bouncing: each one a map of decimals (and the
# name of its colour), moved a small step at a time.
dt = 0.01
seed = 7
def rand_unit():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % 1000 / 1000.0

colours = ["red", "green", "blue"]
ps = []
for i in range(1500):
    p = {"x": rand_unit() * 100.0, "y": rand_unit() * 50.0 + 10.0, "vx": rand_unit() * 4.0 - 2.0, "vy": rand_unit() * 10.0, "colour": colours[i % 3]}
    ps.append(p)

bounces = 0
for step in range(1, 801):
    for i in range(len(ps)):
        ps[i]["vy"] = ps[i]["vy"] - 9.8 * dt
        ps[i]["x"] = ps[i]["x"] + ps[i]["vx"] * dt
        ps[i]["y"] = ps[i]["y"] + ps[i]["vy"] * dt
        if ps[i]["y"] < 0.0:
            ps[i]["y"] = 0.0 - ps[i]["y"]
            ps[i]["vy"] = 0.0 - ps[i]["vy"] * 0.9
            bounces = bounces + 1
    if step % 100 == 0:
        energy = 0.0
        for p in ps:
            energy = energy + p["vy"] * p["vy"] / 2.0 + 9.8 * p["y"]
        print("step " + str(step) + ": energy " + "%f" % energy + ", bounces " + str(bounces))

highest = ps[0]
for p in ps:
    if p["y"] > highest["y"]:
        highest = p
print("highest: " + highest["colour"] + " at " + "%f" % highest["y"])
heights = {"red": 0.0, "green": 0.0, "blue": 0.0}
for p in ps:
    heights[p["colour"]] = heights[p["colour"]] + p["y"]
for c in colours:
    print(c + ": " + "%f" % (heights[c] / 500))
