# Merge sort: the list is cut in two, each half sorted by calling the
# function itself, and the two halves merged.
def merge(left, right):
    result = []
    i = 0
    j = 0
    while i < len(left) and j < len(right):
        if left[i] <= right[j]:
            result.append(left[i])
            i = i + 1
        else:
            result.append(right[j])
            j = j + 1
    while i < len(left):
        result.append(left[i])
        i = i + 1
    while j < len(right):
        result.append(right[j])
        j = j + 1
    return result


def part(items, start, end):
    piece = []
    for k in range(start, end):
        piece.append(items[k])
    return piece


def merge_sort(items):
    if len(items) <= 1:
        return items
    return merge(merge_sort(part(items, 0, len(items) // 2)), merge_sort(part(items, len(items) // 2, len(items))))


seed = 13
numbers = []
for k in range(160000):
    seed = (seed * 1103515245 + 12345) % 2147483648
    numbers.append((seed // 16) % 1000000)
ordered = merge_sort(numbers)

right_order = True
for k in range(len(ordered) - 1):
    if ordered[k] > ordered[k + 1]:
        right_order = False
print("எண்கள்: " + str(len(ordered)) + ", வரிசையில் உள்ளதா: " + ("மெய்" if right_order else "பொய்"))
print("சிறியது: " + str(ordered[0]) + ", நடு: " + str(ordered[len(ordered) // 2]) + ", பெரியது: " + str(ordered[len(ordered) - 1]))
