# Decimal numerics in functions: Simpson's rule and the trapezoid rule over
# functions given as lambdas, Newton's method for roots, a square root by
# Newton's iteration called for many numbers, and a series for e^x.
import math

def simpson(f, a, b, n):
    h = (b - a) / n
    s = f(a) + f(b)
    for i in range(1, n):
        x = a + i * h
        if i % 2 == 1:
            s = s + 4.0 * f(x)
        else:
            s = s + 2.0 * f(x)
    return s * h / 3.0

def trapezoid(f, a, b, n):
    h = (b - a) / n
    t = (f(a) + f(b)) / 2.0
    for i in range(1, n):
        t = t + f(a + i * h)
    return t * h

def newton(f, df, start):
    x = start
    for step in range(60):
        dx = f(x) / df(x)
        x = x - dx
        if abs(dx) < 0.000000000001:
            return x
    return x

def my_sqrt(v):
    if v == 0.0:
        return 0.0
    g = v
    if g < 1.0:
        g = 1.0
    for step in range(100):
        better = (g + v / g) / 2.0
        if abs(better - g) < 0.000000001:
            return better
        g = better
    return g

def exp_series(x):
    term = 1.0
    total = 1.0
    k = 1
    while abs(term) > 0.0000000000001:
        term = term * x / k
        total = total + term
        k = k + 1
    return total

square = lambda x: x * x
bump = lambda x: 1.0 / (1.0 + x * x)
wave = lambda x: math.sin(x) * x
print("integral of x^2 on [0, 3]: " + "%f" % simpson(square, 0.0, 3.0, 500000))
print("4 * integral of 1/(1+x^2) on [0, 1]: " + "%f" % (4.0 * simpson(bump, 0.0, 1.0, 500000)))
print("integral of x sin x on [0, pi]: " + "%f" % trapezoid(wave, 0.0, 3.141592653589793, 500000))

cubic = lambda x: x * x * x - 2.0 * x - 5.0
cubic_d = lambda x: 3.0 * x * x - 2.0
root_sum = 0.0
for k in range(5000):
    root_sum = root_sum + newton(cubic, cubic_d, 1.0 + k / 100.0)
print("root of x^3 - 2x - 5: " + "%f" % newton(cubic, cubic_d, 2.0) + ", mean of 5000 runs " + "%f" % (root_sum / 5000))

roots = 0.0
for n in range(150000):
    roots = roots + my_sqrt(n * 1.5)
print("sum of square roots: " + "%f" % roots)
series = 0.0
for n in range(8000):
    series = series + exp_series(n / 1000.0)
print("sum of e^x by series: " + "%f" % series)
