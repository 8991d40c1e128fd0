# Recursive functions that take lists and give back new lists: merge sort,
# quicksort by filtering, and all permutations. Every value that has to live
# across a recursive call is a parameter (names set in a function are shared
# by all its calls).
seed = 4242

def rand_below(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def slice_of(xs, lo, hi):
    part = []
    for k in range(lo, hi):
        part.append(xs[k])
    return part

def merge(a, b):
    out = []
    i = 0
    j = 0
    while i < len(a) and j < len(b):
        if a[i] <= b[j]:
            out.append(a[i])
            i = i + 1
        else:
            out.append(b[j])
            j = j + 1
    while i < len(a):
        out.append(a[i])
        i = i + 1
    while j < len(b):
        out.append(b[j])
        j = j + 1
    return out

def merge_sort(xs):
    if len(xs) <= 1:
        return xs
    return merge(merge_sort(slice_of(xs, 0, len(xs) // 2)), merge_sort(slice_of(xs, len(xs) // 2, len(xs))))

def concat(a, b):
    out = []
    for v in a:
        out.append(v)
    for v in b:
        out.append(v)
    return out

def below(xs, pivot):
    out = []
    for v in xs:
        if v < pivot:
            out.append(v)
    return out

def same(xs, pivot):
    out = []
    for v in xs:
        if v == pivot:
            out.append(v)
    return out

def above(xs, pivot):
    out = []
    for v in xs:
        if v > pivot:
            out.append(v)
    return out

def quick_sort(xs):
    if len(xs) <= 1:
        return xs
    return concat(concat(quick_sort(below(xs, xs[0])), same(xs, xs[0])), quick_sort(above(xs, xs[0])))

def without(xs, skip):
    out = []
    for k in range(len(xs)):
        if k != skip:
            out.append(xs[k])
    return out

def prepend_all(v, lists):
    out = []
    for rest in lists:
        row = [v]
        for e in rest:
            row.append(e)
        out.append(row)
    return out

def perms_from(xs, i):
    if i == len(xs):
        return []
    return concat(prepend_all(xs[i], permutations(without(xs, i))), perms_from(xs, i + 1))

def permutations(xs):
    if len(xs) <= 1:
        return [xs]
    return perms_from(xs, 0)

def show(xs):
    return "[" + ", ".join(str(v) for v in xs) + "]"

numbers = []
for k in range(45000):
    numbers.append(rand_below(100000))

sorted_a = merge_sort(numbers)
sorted_b = quick_sort(numbers)
agree = True
for k in range(len(numbers)):
    if sorted_a[k] != sorted_b[k]:
        agree = False
print("sorted " + str(len(sorted_a)) + " numbers, both sorts agree: " + ("மெய்" if agree else "பொய்"))
print("min " + str(sorted_a[0]) + ", median " + str(sorted_a[len(sorted_a) // 2]) + ", max " + str(sorted_a[len(sorted_a) - 1]))

ps = permutations([0, 1, 2, 3, 4, 5, 6, 7])
deranged = 0
checksum = 0
for p in ps:
    fixed = 0
    for k in range(len(p)):
        if p[k] == k:
            fixed = fixed + 1
    if fixed == 0:
        deranged = deranged + 1
    checksum = (checksum * 31 + p[0] * 8 + p[7]) % 1000000007
print("permutations: " + str(len(ps)) + ", derangements: " + str(deranged) + ", checksum: " + str(checksum))
print("first " + show(ps[0]) + ", last " + show(ps[len(ps) - 1]))
