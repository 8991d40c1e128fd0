# N-queens with lists of truth values for the columns and diagonals.
cols = []
d1 = []
d2 = []
solutions = 0

def solve(row, n):
    if row == n:
        global solutions
        solutions = solutions + 1
        return
    for c in range(n):
        if not cols[c] and not d1[row + c] and not d2[row - c + n - 1]:
            cols[c] = True
            d1[row + c] = True
            d2[row - c + n - 1] = True
            solve(row + 1, n)
            cols[c] = False
            d1[row + c] = False
            d2[row - c + n - 1] = False

for n in range(4, 13):
    cols = []
    d1 = []
    d2 = []
    for i in range(n):
        cols.append(False)
    for i in range(2 * n):
        d1.append(False)
        d2.append(False)
    solutions = 0
    solve(0, n)
    print(str(n) + ": " + str(solutions))
