# Matrix multiplication: two 150 x 150 integer matrices, then the
# product's transpose and trace.
size = 150
seed = 8


def new_matrix(n):
    global seed
    matrix = []
    for i in range(n):
        row = []
        for j in range(n):
            seed = (seed * 1103515245 + 12345) % 2147483648
            row.append((seed // 65536) % 19 - 9)
        matrix.append(row)
    return matrix


a = new_matrix(size)
b = new_matrix(size)
c = []
for i in range(size):
    row = []
    for j in range(size):
        total = 0
        for k in range(size):
            total = total + a[i][k] * b[k][j]
        row.append(total)
    c.append(row)

transpose = []
for j in range(size):
    row = []
    for i in range(size):
        row.append(c[i][j])
    transpose.append(row)

trace = 0
weighted = 0
largest = c[0][0]
for i in range(size):
    trace = trace + c[i][i]
    for j in range(size):
        weighted = weighted + transpose[i][j] * (i + 1)
        if c[i][j] > largest:
            largest = c[i][j]
print("சுவடு: " + str(trace))
print("எடையிட்ட கூட்டல்: " + str(weighted))
print("பெரிய உறுப்பு: " + str(largest))
print("முதல் வரி: " + str(c[0][0]) + " " + str(c[0][1]) + " " + str(c[0][2]))
