# Expression trees as nested maps: each node a map with "op" and either
# "value" or "left" and "right"; built at random, evaluated, printed, counted
# and simplified, all by recursive functions.
seed = 77
M = 1000003
ops = ["+", "*", "-", "max"]

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def leaf(v):
    return {"op": "num", "value": v}

def node(op, left, right):
    return {"op": op, "left": left, "right": right}

def build(depth):
    if depth == 0 or rnd(5) == 0:
        if rnd(3) == 0:
            return {"op": "var"}
        return leaf(rnd(10))
    return node(ops[rnd(4)], build(depth - 1), build(depth - 1))

def apply(op, a, b):
    if op == "+":
        return (a + b) % M
    if op == "*":
        return (a * b) % M
    if op == "-":
        return (a - b + M) % M
    if a > b:
        return a
    return b

def evaluate(tree, x):
    if tree["op"] == "num":
        return tree["value"]
    if tree["op"] == "var":
        return x
    return apply(tree["op"], evaluate(tree["left"], x), evaluate(tree["right"], x))

def count_nodes(tree):
    if tree["op"] == "num" or tree["op"] == "var":
        return 1
    return 1 + count_nodes(tree["left"]) + count_nodes(tree["right"])

def depth_of(tree):
    if tree["op"] == "num" or tree["op"] == "var":
        return 0
    return 1 + max2(depth_of(tree["left"]), depth_of(tree["right"]))

def max2(a, b):
    if a > b:
        return a
    return b

def show(tree):
    if tree["op"] == "num":
        return "" + str(tree["value"])
    if tree["op"] == "var":
        return "x"
    if tree["op"] == "max":
        return "max(" + show(tree["left"]) + ", " + show(tree["right"]) + ")"
    return "(" + show(tree["left"]) + " " + tree["op"] + " " + show(tree["right"]) + ")"

def is_num(tree, v):
    return tree["op"] == "num" and tree["value"] == v

def simplify(tree):
    if tree["op"] == "num" or tree["op"] == "var":
        return tree
    return simplify_node(tree["op"], simplify(tree["left"]), simplify(tree["right"]))

def simplify_node(op, left, right):
    if left["op"] == "num" and right["op"] == "num":
        return leaf(apply(op, left["value"], right["value"]))
    if op == "*" and (is_num(left, 0) or is_num(right, 0)):
        return leaf(0)
    if op == "*" and is_num(left, 1):
        return right
    if (op == "*" or op == "-") and is_num(right, 1 - (1 if op == "-" else 0)):
        return left
    if op == "+" and is_num(left, 0):
        return right
    if op == "+" and is_num(right, 0):
        return left
    return node(op, left, right)

total = 0
nodes = 0
after = 0
for t in range(1500):
    tree = build(4 + t % 7)
    value = 0
    simple = simplify(tree)
    for x in range(12):
        value = (value * 31 + evaluate(tree, x)) % M
        if evaluate(simple, x) != evaluate(tree, x):
            print("simplify changed tree " + str(t) + " at " + str(x))
    total = (total + value) % M
    nodes = nodes + count_nodes(tree)
    after = after + count_nodes(simple)
    if t % 300 == 3:
        print("tree " + str(t) + ": depth " + str(depth_of(tree)) + ", " + str(count_nodes(tree)) + " nodes, value " + str(value))
        print("  " + show(simple))
print("values: " + str(total) + ", nodes: " + str(nodes) + ", after simplifying: " + str(after))
