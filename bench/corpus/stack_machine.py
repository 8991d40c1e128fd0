# A small stack machine: postfix (RPN) sums split into words, each word told
# apart by a match; the operations are lambdas kept in a map.
operations = {"+": lambda a, b: (a + b) % 10007, "*": lambda a, b: (a * b) % 10007, "max": lambda a, b: a if a > b else b, "min": lambda a, b: a if a < b else b}
operation_names = ["+", "*", "max", "min"]
stack = []
for i in range(64):
    stack.append(0)
top = 0
seed = 99
def nxt(below):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % below

def make_sum(word_count):
    text = "" + str(nxt(100))
    depth = 1
    for i in range(word_count):
        if depth > 1 and nxt(3) == 0:
            text = text + " " + operation_names[nxt(4)]
            depth = depth - 1
        elif depth > 0 and nxt(9) == 0:
            text = text + " dup"
            depth = depth + 1
        elif depth > 1 and nxt(9) == 0:
            text = text + " swap"
        else:
            text = text + " " + str(nxt(100))
            depth = depth + 1
    while depth > 1:
        text = text + " +"
        depth = depth - 1
    return text

def on_two(f):
    global top
    b = stack[top - 1]
    a = stack[top - 2]
    top = top - 1
    stack[top - 1] = f(a, b)

def run(sum_text):
    global top
    top = 0
    words = sum_text.split(" ")
    for word in words:
        match word:
            case "dup":
                stack[top] = stack[top - 1]
                top = top + 1
            case "swap":
                between = stack[top - 1]
                stack[top - 1] = stack[top - 2]
                stack[top - 2] = between
            case "+":
                on_two(operations["+"])
            case "*":
                on_two(operations["*"])
            case "max":
                on_two(operations["max"])
            case "min":
                on_two(operations["min"])
            case _:
                stack[top] = int(word)
                top = top + 1
    return stack[0]

total = 0
for n in range(24000):
    sum_text = make_sum(20)
    answer = run(sum_text)
    total = (total + answer) % 1000000007
    if n % 3000 == 0:
        print(sum_text + " => " + str(answer))
print("மொத்தம்: " + str(total))
