# The standard input of stdin_sums: 400,000 lines of sales, "region product
# quantity price", the same lines every time.
regions = ["north", "south", "east", "west"]
products = ["rice", "dal", "salt", "tea", "oil", "milk"]
seed = 1
lines = []
for i in range(400000):
    seed = (seed * 1103515245 + 12345) % 2147483648
    r = seed // 65536
    lines.append(f"{regions[r % 4]} {products[r // 4 % 6]} {1 + r // 24 % 9} {r // 216 % 40}.{r % 4 * 25:02d}")
print("\n".join(lines))
