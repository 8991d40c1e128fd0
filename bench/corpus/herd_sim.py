# A herd grazing on a meadow: each animal a dict (x, y, speed, energy
# decimals, state text). step() takes the list, updates every field and
# gives it back.
seed = 99
W = 200.0
H = 120.0
births = 0
deaths = 0

def rand_unit():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % 1024 / 1024.0

def make_animal(x, y):
    return {"x": x, "y": y, "vx": rand_unit() - 0.5, "vy": rand_unit() - 0.5, "energy": 10.0, "appetite": 0.125 + (seed // 65536) % 4 / 16.0, "state": "grazing", "age": 0}

def wrap(v, size):
    if v < 0.0:
        return v + size
    if v >= size:
        return v - size
    return v

def step(herd):
    for i in range(len(herd)):
        a = herd[i]
        state = a["state"]
        match state:
            case "grazing":
                herd[i]["energy"] = a["energy"] + a["appetite"]
                herd[i]["x"] = wrap(a["x"] + a["vx"] * 0.5, W)
                herd[i]["y"] = wrap(a["y"] + a["vy"] * 0.5, H)
                if herd[i]["energy"] > 14.0:
                    herd[i]["state"] = "roaming"
            case "roaming":
                herd[i]["energy"] = a["energy"] - 0.5
                herd[i]["x"] = wrap(a["x"] + a["vx"] * 2.0, W)
                herd[i]["y"] = wrap(a["y"] + a["vy"] * 2.0, H)
                if herd[i]["energy"] < 6.0:
                    herd[i]["state"] = "resting"
            case "resting":
                herd[i]["energy"] = a["energy"] + a["appetite"] / 2.0
                if herd[i]["energy"] > 8.0:
                    herd[i]["state"] = "grazing"
                    herd[i]["vx"] = rand_unit() - 0.5
                    herd[i]["vy"] = rand_unit() - 0.5
            case _:
                herd[i]["energy"] = 0.0
        herd[i]["age"] = a["age"] + 1
    return herd

def census(herd):
    counts = {"grazing": 0, "roaming": 0, "resting": 0}
    for a in herd:
        counts[a["state"]] = counts[a["state"]] + 1
    return counts

def mean_energy(herd):
    total = 0.0
    for a in herd:
        total = total + a["energy"]
    return total / len(herd)

herd = []
for i in range(2048):
    herd.append(make_animal(rand_unit() * W, rand_unit() * H))

for t in range(1, 481):
    herd = step(herd)
    if t % 80 == 0:
        c = census(herd)
        print("t=" + str(t) + " grazing " + str(c["grazing"]) + " roaming " + str(c["roaming"]) + " resting " + str(c["resting"]) + " mean energy " + "%f" % mean_energy(herd))

far = herd[0]
for a in herd:
    if a["x"] * a["x"] + a["y"] * a["y"] > far["x"] * far["x"] + far["y"] * far["y"]:
        far = a
print("farthest from the corner: " + "%f" % far["x"] + ", " + "%f" % far["y"] + " (" + far["state"] + ", age " + str(far["age"]) + ")")
