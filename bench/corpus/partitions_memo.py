# Partitions counted by memoised recursion: the memo is a map whose keys are
# numbers made texts (n * 1000 + k) and a second one keyed by texts "n:k" for partitions
# into distinct parts. Each query starts with a fresh memo.
memo = {}
calls = 0

def reset_memo(limit):
    global memo
    memo = {}
    for n in range(limit + 1):
        for k in range(limit + 1):
            memo["" + str(n * 1000 + k)] = -1

def parts(n, k):
    global calls
    calls = calls + 1
    if n == 0:
        return 1
    if n < 0 or k == 0:
        return 0
    if memo["" + str(n * 1000 + k)] != -1:
        return memo["" + str(n * 1000 + k)]
    if k > n:
        result = parts(n, n)
    else:
        result = parts(n - k, k) + parts(n, k - 1)
    memo["" + str(n * 1000 + k)] = result
    return result

distinct = {}

def text_key(n, k):
    return "" + str(n) + ":" + str(k)

def reset_distinct(limit):
    global distinct
    distinct = {}
    for n in range(limit + 1):
        for k in range(limit + 1):
            distinct[text_key(n, k)] = -1

# partitions of n into distinct parts, each at most k
def dparts(n, k):
    global calls
    calls = calls + 1
    if n == 0:
        return 1
    if k == 0:
        return 0
    key = text_key(n, k)
    if distinct[key] != -1:
        return distinct[key]
    if k > n:
        value = dparts(n, n)
    else:
        value = dparts(n - k, k - 1) + dparts(n, k - 1)
    distinct[text_key(n, k)] = value
    return value

total = 0
for i in range(216):
    q = 20 + (i % 12) * 4
    reset_memo(q)
    p = parts(q, q)
    total = total + p
    print("p(" + str(q) + ") = " + str(p))
print("sum: " + str(total) + ", calls: " + str(calls))

calls = 0
for i in range(144):
    q = 30 + (i % 6) * 8
    reset_distinct(q)
    d = dparts(q, q)
    print("q(" + str(q) + ") = " + str(d))
print("calls: " + str(calls))
