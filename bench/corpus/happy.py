# Happy numbers: numbers that reach 1 when the squares of their digits are
# added again and again. The sums already seen are kept in a list of truth
# values.
def digit_squares(n):
    total = 0
    while n > 0:
        digit = n % 10
        total = total + digit * digit
        n = n // 10
    return total

seen = []
for i in range(1000):
    seen.append(False)

def is_happy(n):
    for i in range(1000):
        seen[i] = False
    nxt = digit_squares(n)
    while nxt != 1 and not seen[nxt]:
        seen[nxt] = True
        nxt = digit_squares(nxt)
    return nxt == 1

count = 0
for n in range(1, 30001):
    if is_happy(n):
        count = count + 1
        if count % 500 == 0:
            print(str(count) + "-ஆவது மகிழ்ச்சி எண்: " + str(n))
print("30000 வரை மகிழ்ச்சி எண்கள்: " + str(count))
