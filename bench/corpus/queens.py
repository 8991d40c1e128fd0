# N-queens by backtracking: the columns of the queens placed so far go to
# the next call as a list.
solutions = 0


def safe(places, column):
    row = len(places)
    for i in range(row):
        difference = places[i] - column
        if difference == 0 or difference == row - i or difference == i - row:
            return False
    return True


def place(size, places):
    global solutions
    if len(places) == size:
        solutions = solutions + 1
        return
    for column in range(size):
        if safe(places, column):
            places.append(column)
            place(size, places)
            places.remove(column)


for n in range(4, 12):
    solutions = 0
    place(n, [])
    print(str(n) + " அரசிகள்: " + str(solutions) + " தீர்வுகள்")
