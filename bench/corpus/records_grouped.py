# Records (maps) sorted by a heap sort that takes a key function, first by a
# number key made by a lambda (department, then salary from high to low), then
# by age; the sorted records grouped into a map of lists by department and
# summed, counted and searched through functions that take lambdas.
depts = ["accounts", "design", "kitchen", "logistics", "sales", "support"]
names = ["அமுதா", "பரணி", "செந்தில்", "தமிழ்", "இளங்கோ", "கவின்", "நிலா", "முகிலன்"]
seed = 2024

def rand(limit):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % limit

def make_people(count):
    people = []
    for i in range(count):
        dn = rand(6)
        people.append({"id": i, "name": names[rand(8)], "dn": dn, "dept": depts[dn], "salary": 20000 + rand(70000), "age": 20 + rand(45)})
    return people

def sift_down(start, end, key):
    root = start
    while root * 2 + 1 <= end:
        child = root * 2 + 1
        swap = root
        if key(work[swap]) < key(work[child]):
            swap = child
        if child + 1 <= end and key(work[swap]) < key(work[child + 1]):
            swap = child + 1
        if swap == root:
            return 0
        held = work[root]
        work[root] = work[swap]
        work[swap] = held
        root = swap
    return 0

def heap_sort(items, key):
    global work
    work = []
    for item in items:
        work.append(item)
    n = len(work)
    start = (n - 2) // 2
    while start >= 0:
        sift_down(start, n - 1, key)
        start = start - 1
    end = n - 1
    while end > 0:
        held = work[end]
        work[end] = work[0]
        work[0] = held
        end = end - 1
        sift_down(0, end, key)
    return work

def group_by(items, key):
    groups = {}
    current = ""
    for item in items:
        k = key(item)
        if k != current:
            groups[k] = []
            current = k
        groups[k].append(item)
    return groups

def sum_by(items, f):
    total = 0
    for item in items:
        total = total + f(item)
    return total

def count_if(items, pred):
    count = 0
    for item in items:
        if pred(item):
            count = count + 1
    return count

def first_where(items, pred):
    for item in items:
        if pred(item):
            return item
    return items[0]

people = make_people(18000)
by_dept = heap_sort(people, lambda r: r["dn"] * 1000000 + (1000000 - r["salary"]))
print("top paid in " + by_dept[0]["dept"] + ": " + by_dept[0]["name"] + " " + str(by_dept[0]["salary"]))
groups = group_by(by_dept, lambda r: r["dept"])
for d in sorted(groups):
    members = groups[d]
    payroll = sum_by(members, lambda r: r["salary"])
    seniors = count_if(members, lambda r: r["age"] >= 50)
    young_rich = first_where(members, lambda r: r["age"] < 25)
    print(d + ": " + str(len(members)) + " people, payroll " + str(payroll) + ", " + str(seniors) + " aged 50+, first young: " + young_rich["name"] + " " + str(young_rich["salary"]))
by_age = heap_sort(people, lambda r: r["age"] * 100000 + r["id"])
print("youngest: " + str(by_age[0]["id"]) + " " + str(by_age[0]["age"]) + ", oldest: " + str(by_age[len(by_age) - 1]["id"]) + " " + str(by_age[len(by_age) - 1]["age"]))
print("original first: " + str(people[0]["id"]) + " " + people[0]["name"])
