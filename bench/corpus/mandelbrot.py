# The Mandelbrot set: up to 900 rounds for every point.
width = 160
height = 64
limit = 900
letters = " .:-=+*%#"
total = 0
for r in range(height):
    imaginary = 1.2 - 2.4 * r / height
    line = ""
    for c in range(width):
        real = 0.0 - 2.2 + 3.0 * c / width
        x = 0.0
        y = 0.0
        rounds = 0
        while rounds < limit and x * x + y * y <= 4.0:
            new_x = x * x - y * y + real
            y = 2.0 * x * y + imaginary
            x = new_x
            rounds = rounds + 1
        total = total + rounds
        if rounds == limit:
            line = line + "@"
        else:
            line = line + letters[rounds % 9]
    print(line)
print("மொத்தச் சுற்றுகள்: " + str(total))
