# Sieve of Eratosthenes: the primes up to 2,000,000.
limit = 2000000
prime = []
for i in range(limit + 1):
    prime.append(True)
prime[0] = False
prime[1] = False
i = 2
while i * i <= limit:
    if prime[i]:
        p = i * i
        while p <= limit:
            prime[p] = False
            p = p + i
    i = i + 1

count = 0
last = 0
for i in range(limit + 1):
    if prime[i]:
        count = count + 1
        last = i
print("பகா எண்கள்: " + str(count))
print("கடைசி: " + str(last))
