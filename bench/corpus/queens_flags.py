# N-queens: the columns and both diagonals already taken are kept in
# lists of truth values that the search reads and sets.
count = 0
cols = []
d1 = []
d2 = []

def reset(n):
    global cols, d1, d2
    cols = []
    d1 = []
    d2 = []
    for i in range(n):
        cols.append(False)
    for i in range(2 * n):
        d1.append(False)
        d2.append(False)

def place(row, n):
    global count
    if row == n:
        count = count + 1
        return
    for c in range(n):
        if not cols[c] and not d1[row + c] and not d2[row - c + n]:
            cols[c] = True
            d1[row + c] = True
            d2[row - c + n] = True
            place(row + 1, n)
            cols[c] = False
            d1[row + c] = False
            d2[row - c + n] = False

for n in range(1, 13):
    count = 0
    reset(n)
    place(0, n)
    print(str(n) + " queens: " + str(count) + " solutions")
