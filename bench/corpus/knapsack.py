# 0/1 knapsack: a dynamic-programming table.
# table[i][w] = the best value of the first i items within weight w.
seed = 21
weights = []
values = []
for i in range(300):
    seed = (seed * 1103515245 + 12345) % 2147483648
    weights.append((seed // 65536) % 90 + 10)
    seed = (seed * 1103515245 + 12345) % 2147483648
    values.append((seed // 65536) % 500 + 1)
capacity = 5800
items = len(weights)

table = []
for i in range(items + 1):
    row = []
    for w in range(capacity + 1):
        row.append(0)
    table.append(row)

for i in range(1, items + 1):
    weight = weights[i - 1]
    value = values[i - 1]
    for w in range(capacity + 1):
        best = table[i - 1][w]
        if weight <= w:
            taken = table[i - 1][w - weight] + value
            if taken > best:
                best = taken
        table[i][w] = best

# which items were taken, read backwards
w = capacity
taken_items = 0
total_weight = 0
i = items
while i > 0:
    if table[i][w] != table[i - 1][w]:
        taken_items = taken_items + 1
        total_weight = total_weight + weights[i - 1]
        w = w - weights[i - 1]
    i = i - 1
print("சிறந்த மதிப்பு: " + str(table[items][capacity]))
print("பொருள்கள்: " + str(taken_items) + ", எடை: " + str(total_weight))
