# Perfect numbers: numbers equal to the sum of their divisors; the
# deficient and abundant ones are counted too.
def divisor_sum(n):
    if n < 2:
        return 0
    total = 1
    d = 2
    while d * d <= n:
        if n % d == 0:
            total = total + d
            pair = n // d
            if pair != d:
                total = total + pair
        d = d + 1
    return total


perfect = []
deficient = 0
abundant = 0
for n in range(1, 70000):
    s = divisor_sum(n)
    if s == n:
        perfect.append(n)
    elif s < n:
        deficient = deficient + 1
    else:
        abundant = abundant + 1
print("நிறைவெண்கள்: [" + ", ".join(str(p) for p in perfect) + "]")
print("குறைவெண்கள்: " + str(deficient) + ", மிகையெண்கள்: " + str(abundant))
