# 260,000 sensor readings: "sensor temp humidity status", the same every time.
seed = 2024
def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n
out = []
for i in range(260000):
    sensor = "s%03d" % rnd(250)
    temp = "%d.%02d" % (rnd(45) - 5, rnd(100))
    hum = rnd(101)
    status = ["OK", "OK", "OK", "WARN", "FAIL"][rnd(5)]
    out.append(sensor + " " + temp + " " + str(hum) + " " + status)
print("\n".join(out))
