# 150,000 sales as CSV: "date,city,product,qty,price", the same every time.
seed = 99
def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n
cities = ["Chennai", "Madurai", "Coimbatore", "Salem", "Trichy", "Erode", "Vellore", "Tirunelveli", "Thanjavur", "Karur", "Hosur", "Nagercoil"]
products = ["tea", "coffee", "rice", "dal", "sugar", "salt", "oil", "ghee", "jaggery", "millet"]
out = []
for i in range(150000):
    date = "2024-%02d-%02d" % (1 + rnd(12), 1 + rnd(28))
    price = "%d.%02d" % (5 + rnd(200), rnd(4) * 25)
    out.append(date + "," + cities[rnd(12)] + "," + products[rnd(10)] + "," + str(1 + rnd(20)) + "," + price)
print("\n".join(out))
