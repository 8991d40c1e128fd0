# Particles: 1,500 maps of decimals moved for 600 steps.
import math
ps = []
for i in range(1500):
    ps.append({"x": i * 0.5, "y": 100.0, "vx": 1.0, "vy": (i % 7) * 1.5})
dt = 0.01
for step in range(600):
    for i in range(1500):
        ps[i]["vy"] = ps[i]["vy"] - 9.8 * dt
        ps[i]["x"] = ps[i]["x"] + ps[i]["vx"] * dt
        ps[i]["y"] = ps[i]["y"] + ps[i]["vy"] * dt
        if ps[i]["y"] < 0.0:
            ps[i]["y"] = 0.0 - ps[i]["y"]
            ps[i]["vy"] = 0.0 - ps[i]["vy"] * 0.9
sx = 0.0
sy = 0.0
for p in ps:
    sx = sx + p["x"]
    sy = sy + p["y"]
print(str(math.floor(sx / 100)) + " " + str(math.floor(sy / 100)))
