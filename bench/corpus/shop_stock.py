# A shop's stock: records as maps of texts and decimals, the stock a list of
# decimals that the sale function changes as a global, a tax picked by kind.
import math
kinds = ["fruit", "grain", "oil", "spice", "tea"]
seed = 3
revenue = 0.0
sold_count = 0
def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def make_item(i):
    return {"name": "item-" + str(i), "kind": kinds[rnd(5)], "price": 10.0 + rnd(900) / 10.0}

def tax_rate(kind):
    rate = 0.0
    if kind == "fruit":
        rate = 0.05
    elif kind == "grain":
        rate = 0.0
    elif kind == "oil":
        rate = 0.12
    else:
        rate = 0.18
    return rate

def sell(i, qty):
    global revenue, sold_count
    if stock[i] < qty:
        return 0.0
    stock[i] = stock[i] - qty
    item = items[i]
    amount = qty * item["price"] * (1.0 + tax_rate(item["kind"]))
    revenue = revenue + amount
    sold_count = sold_count + 1
    return amount

items = []
stock = []
for i in range(400):
    items.append(make_item(i))
    stock.append(50.0)

big = 0
for day in range(3000):
    for k in range(100):
        got = sell(rnd(400), 1.0 + rnd(3))
        if got > 300.0:
            big = big + 1
    for j in range(400):
        stock[j] = stock[j] + 0.5
        items[j]["price"] = items[j]["price"] * 1.0001

print("sales: " + str(sold_count) + ", big ones: " + str(big))
print("revenue (whole): " + str(math.floor(revenue)))
low = ""
for j in range(400):
    if stock[j] < 1.0:
        low = low + items[j]["name"] + " "
print("nearly out: " + str(len(low)))
