# Decimal matrices as lists of lists: multiplication, scaling and a trace,
# all in functions; repeated squaring of a normalised matrix (power method).
seed = 86420
N = 80

def rand_dec():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % 2000 / 1000.0 - 1.0

def random_matrix(n):
    m = []
    for i in range(n):
        row = []
        for j in range(n):
            row.append(rand_dec())
        m.append(row)
    return m

def mat_mul(a, b):
    n = len(a)
    c = []
    for i in range(n):
        row = []
        for j in range(n):
            s = 0.0
            for k in range(n):
                s = s + a[i][k] * b[k][j]
            row.append(s)
        c.append(row)
    return c

def max_abs(m):
    best = 0.0
    for row in m:
        for v in row:
            if abs(v) > best:
                best = abs(v)
    return best

def scaled(m, f):
    out = []
    for row in m:
        r = []
        for v in row:
            r.append(v * f)
        out.append(r)
    return out

def trace(m):
    t = 0.0
    for i in range(len(m)):
        t = t + m[i][i]
    return t

a = random_matrix(N)
b = random_matrix(N)
ab = mat_mul(a, b)
print("trace(ab) = " + "%f" % trace(ab) + ", ab[0][0] = " + "%f" % ab[0][0])
m = scaled(ab, 1.0 / max_abs(ab))
for step in range(1, 14):
    m = mat_mul(m, m)
    top = max_abs(m)
    m = scaled(m, 1.0 / top)
    print("step " + str(step) + ": max before scaling " + "%f" % top + ", trace " + "%f" % trace(m))
