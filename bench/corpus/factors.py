# Prime factors: a function divides each number by small divisors and
# gives back the list of its factors.
def factors(number):
    found = []
    divisor = 2
    rest = number
    while divisor * divisor <= rest:
        if rest % divisor == 0:
            found.append(divisor)
            rest = rest // divisor
        else:
            divisor = divisor + 1
    if rest > 1:
        found.append(rest)
    return found

def factor_text(found):
    text = ""
    for i in range(len(found)):
        if i > 0:
            text = text + " x "
        text = text + str(found[i])
    return text

primes = 0
most_factors = 0
most_number = 0
for n in range(2, 120001):
    fs = factors(n)
    if len(fs) == 1:
        primes = primes + 1
    if len(fs) > most_factors:
        most_factors = len(fs)
        most_number = n
    if n % 10000 == 1:
        print(str(n) + " = " + factor_text(fs))
print("பகா எண்கள்: " + str(primes))
print("அதிக காரணிகள்: " + str(most_number) + " = " + factor_text(factors(most_number)))
