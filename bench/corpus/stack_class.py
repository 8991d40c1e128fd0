# A stack structure with methods, used to evaluate random expressions in
# reverse Polish notation; the stack keeps a size so that pop is O(1).
# (The evaluator is a method: inside a function the language cannot call an object's method.)
seed = 777

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

class Stack:
    def __init__(self):
        self.items = []
        self.size = 0
        self.pushes = 0
        self.deepest = 0
    def push(self, v):
        if self.size < len(self.items):
            self.items[self.size] = v
        else:
            self.items.append(v)
        self.size = self.size + 1
        self.pushes = self.pushes + 1
        if self.size > self.deepest:
            self.deepest = self.size
    def pop(self):
        self.size = self.size - 1
        return self.items[self.size]
    def peek(self):
        return self.items[self.size - 1]
    def is_empty(self):
        return self.size == 0
    def clear(self):
        self.size = 0
    def evaluate(self, tokens):
        self.clear()
        for t in tokens:
            if t > 0:
                self.push(t)
            else:
                b = self.pop()
                a = self.pop()
                if t == (0 - 1):
                    self.push((a + b) % 100003)
                elif t == (0 - 2):
                    self.push((a - b + 100003) % 100003)
                elif t == (0 - 3):
                    self.push((a * b) % 100003)
                else:
                    self.push(a % (b + 1))
        result = 0
        while not self.is_empty():
            result = (result * 7 + self.pop()) % 100003
        return result

stack = Stack()

def make_program(length):
    tokens = []
    depth = 0
    for k in range(length):
        if depth < 2 or rnd(3) == 0:
            tokens.append(1 + rnd(9))
            depth = depth + 1
        else:
            tokens.append(0 - (1 + rnd(4)))
            depth = depth - 1
    return tokens

total = 0
for n in range(3000):
    program = make_program(200 + n % 50)
    value = stack.evaluate(program)
    total = (total + value) % 1000000007
    if n % 500 == 0:
        print("program " + str(n) + ": " + str(len(program)) + " tokens, value " + str(value))
print("total: " + str(total) + ", pushes: " + str(stack.pushes) + ", deepest: " + str(stack.deepest))
