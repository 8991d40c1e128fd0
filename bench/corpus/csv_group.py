# Sales read as comma-separated lines from standard input and added up by
# city, by product and by month: maps of keys met for the first time, each
# entry a small map of a count, a quantity and a total; money shown with two
# places by a function of its own.
import sys, math
def has_key(m, key):
    for k in m:
        if k == key:
            return True
    return False

def add_to(table, key, qty, amount):
    if not has_key(table, key):
        table[key] = {"count": 0, "qty": 0, "total": 0.0}
    entry = table[key]
    entry["count"] = entry["count"] + 1
    entry["qty"] = entry["qty"] + qty
    entry["total"] = entry["total"] + amount
    table[key] = entry

def money(x):
    cents = math.floor(x * 100 + 0.5)
    whole = cents // 100
    part = cents % 100
    if part < 10:
        return "" + str(whole) + ".0" + str(part)
    return "" + str(whole) + "." + str(part)

def report(title, table):
    print("== " + title + " ==")
    for key in sorted(table):
        e = table[key]
        print(key + ": " + str(e["count"]) + " sales, " + str(e["qty"]) + " units, " + money(e["total"]))

by_city = {}
by_product = {}
by_month = {}
lines = 0
grand = 0.0
while True:
    line = sys.stdin.readline().rstrip("\n")
    if line == "":
        break
    f = line.split(",")
    month = f[0].split("-")[1]
    qty = int(f[3])
    amount = qty * float(f[4])
    add_to(by_city, f[1], qty, amount)
    add_to(by_product, f[2], qty, amount)
    add_to(by_month, month, qty, amount)
    grand = grand + amount
    lines = lines + 1

report("city", by_city)
report("product", by_product)
report("month", by_month)
print("lines: " + str(lines) + ", total: " + money(grand))
