# Sales figures: every line is "region product quantity price", read until
# the input ends and added up by region and by product.
import sys
region_names = ["north", "south", "east", "west"]
product_names = ["rice", "dal", "salt", "tea", "oil", "milk"]
regions = {}
for r in region_names:
    regions[r] = 0.0
products = {}
for p in product_names:
    products[p] = 0
lines = 0
total_quantity = 0
income = 0.0
biggest_sale = 0.0
biggest_line = ""
while True:
    line = sys.stdin.readline().rstrip("\n")
    if line == "":
        break
    parts = line.split(" ")
    quantity = int(parts[2])
    price = float(parts[3])
    amount = quantity * price
    lines = lines + 1
    total_quantity = total_quantity + quantity
    income = income + amount
    regions[parts[0]] = regions[parts[0]] + amount
    products[parts[1]] = products[parts[1]] + quantity
    if amount > biggest_sale:
        biggest_sale = amount
        biggest_line = line
print("வரிகள்: " + str(lines) + ", மொத்த அளவு: " + str(total_quantity))
print("வருமானம்: " + "%f" % income)
print("பெரிய விற்பனை: " + biggest_line + " = " + "%f" % biggest_sale)
for r in region_names:
    print(r + ": " + "%f" % regions[r])
for p in product_names:
    print(p + ": " + str(products[p]))
