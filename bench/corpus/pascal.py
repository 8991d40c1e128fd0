# Pascal's triangle: each row built from the one before by a function;
# the numbers are taken modulo a million.
modulus = 1000000

def next_row(row):
    new = [1]
    for i in range(1, len(row)):
        new.append((row[i - 1] + row[i]) % modulus)
    new.append(1)
    return new

def total(row):
    s = 0
    for x in row:
        s = s + x
    return s

triangle = [[1]]
for i in range(1, 2600):
    triangle.append(next_row(triangle[i - 1]))
for i in range(13):
    row = triangle[i * 200]
    print("வரிசை " + str(i * 200) + ": நீளம் " + str(len(row)) + ", நடு " + str(row[len(row) // 2]) + ", கூட்டுத்தொகை " + str(total(row) % modulus))
last = triangle[len(triangle) - 1]
print("கடைசி வரிசையின் முதல் ஐந்து: " + str(last[0]) + " " + str(last[1]) + " " + str(last[2]) + " " + str(last[3]) + " " + str(last[4]))
