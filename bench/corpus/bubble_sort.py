# Bubble sort: 2,700 numbers put in order by hand.
seed = 99
numbers = []
for i in range(2700):
    seed = (seed * 1103515245 + 12345) % 2147483648
    numbers.append(seed % 100000)

n = len(numbers)
swaps = 0
changed = True
while changed:
    changed = False
    for i in range(n - 1):
        if numbers[i] > numbers[i + 1]:
            temporary = numbers[i]
            numbers[i] = numbers[i + 1]
            numbers[i + 1] = temporary
            swaps = swaps + 1
            changed = True
    n = n - 1

ordered = True
for i in range(len(numbers) - 1):
    if numbers[i] > numbers[i + 1]:
        ordered = False
print("மாற்றங்கள்: " + str(swaps))
print("வரிசையில் உள்ளதா: " + ("மெய்" if ordered else "பொய்"))
print("சிறியவை: " + str(numbers[0]) + " " + str(numbers[1]) + " " + str(numbers[2]))
print("பெரியவை: " + str(numbers[2697]) + " " + str(numbers[2698]) + " " + str(numbers[2699]))
