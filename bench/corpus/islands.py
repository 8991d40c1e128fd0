# Counting islands: on a grid of land and water, each island is filled
# with the methods of a stack object.
class Stack:
    def __init__(self):
        self.items = []
        self.size = 0

    def push(self, x):
        if self.size == len(self.items):
            self.items.append(x)
        else:
            self.items[self.size] = x
        self.size = self.size + 1

    def pop(self):
        self.size = self.size - 1
        return self.items[self.size]

    def empty(self):
        return self.size == 0


width = 900
height = 620
seed = 3
land = []
for i in range(height):
    row = []
    for j in range(width):
        seed = (seed * 1103515245 + 12345) % 2147483648
        if (seed // 65536) % 100 < 55:
            row.append(1)
        else:
            row.append(0)
    land.append(row)

seen = []
for i in range(height):
    row = []
    for j in range(width):
        row.append(False)
    seen.append(row)

stack = Stack()
islands = 0
largest = 0
for i in range(height):
    for j in range(width):
        if land[i][j] == 1 and not seen[i][j]:
            islands = islands + 1
            area = 0
            seen[i][j] = True
            stack.push(i * width + j)
            while not stack.empty():
                place = stack.pop()
                r = place // width
                c = place % width
                area = area + 1
                if r > 0 and land[r - 1][c] == 1 and not seen[r - 1][c]:
                    seen[r - 1][c] = True
                    stack.push(place - width)
                if r < height - 1 and land[r + 1][c] == 1 and not seen[r + 1][c]:
                    seen[r + 1][c] = True
                    stack.push(place + width)
                if c > 0 and land[r][c - 1] == 1 and not seen[r][c - 1]:
                    seen[r][c - 1] = True
                    stack.push(place - 1)
                if c < width - 1 and land[r][c + 1] == 1 and not seen[r][c + 1]:
                    seen[r][c + 1] = True
                    stack.push(place + 1)
            if area > largest:
                largest = area
print("தீவுகள்: " + str(islands))
print("பெரிய தீவு: " + str(largest))
