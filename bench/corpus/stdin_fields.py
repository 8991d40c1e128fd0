# Sensor readings from standard input, one a line: "sensor temp humidity
# status". Each line is split into its fields, parsed into a record, and the
# records are summed up in globals that a function assigns.
import sys
count = 0
temp_sum = 0.0
hottest = -100.0
hottest_line = ""
coldest = 100.0
failures = 0
warnings = 0
humid = 0
def parse_line(line):
    parts = line.split(" ")
    record = {}
    record["sensor"] = parts[0]
    record["temp"] = float(parts[1])
    record["hum"] = int(parts[2])
    record["status"] = parts[3]
    return record

def add_record(r, line):
    global count, temp_sum, hottest, hottest_line, coldest, failures, warnings, humid
    count = count + 1
    temp_sum = temp_sum + r["temp"]
    if r["temp"] > hottest:
        hottest = r["temp"]
        hottest_line = line
    if r["temp"] < coldest:
        coldest = r["temp"]
    if r["status"] == "FAIL":
        failures = failures + 1
    elif r["status"] == "WARN":
        warnings = warnings + 1
    if r["hum"] >= 80:
        humid = humid + 1

def sensor_number(name):
    return int(name.replace("s", ""))

per_sensor = []
for i in range(250):
    per_sensor.append(0)

while True:
    line = sys.stdin.readline().rstrip("\n")
    if line == "":
        break
    r = parse_line(line)
    add_record(r, line)
    k = sensor_number(r["sensor"])
    per_sensor[k] = per_sensor[k] + 1

print("readings: " + str(count))
print("mean temp: " + "%f" % (temp_sum / count))
print("hottest: " + "%f" % hottest + " (" + hottest_line + ")")
print("coldest: " + "%f" % coldest)
print("failures: " + str(failures) + ", warnings: " + str(warnings) + ", humid: " + str(humid))
busiest = 0
for i in range(250):
    if per_sensor[i] > per_sensor[busiest]:
        busiest = i
print("busiest sensor: " + str(busiest) + " with " + str(per_sensor[busiest]))
