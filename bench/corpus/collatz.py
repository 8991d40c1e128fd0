# Collatz: which number below 60,000 has the longest chain?
longest = 0
which = 0
all_steps = 0
for start in range(1, 60000):
    n = start
    steps = 1
    while n != 1:
        if n % 2 == 0:
            n = n // 2
        else:
            n = 3 * n + 1
        steps = steps + 1
    all_steps = all_steps + steps
    if steps > longest:
        longest = steps
        which = start
print("மிக நீண்ட சங்கிலி: " + str(which) + " (" + str(longest) + " எண்கள்)")
print("எல்லாப் படிகளும்: " + str(all_steps))
