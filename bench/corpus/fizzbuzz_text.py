# A FizzBuzz report: a long text is built a piece at a time, then its
# letters are read one by one.
def report(size):
    text = ""
    for i in range(1, size + 1):
        if i % 15 == 0:
            text += "FizzBuzz" + ","
        elif i % 3 == 0:
            text += "Fizz" + ","
        elif i % 5 == 0:
            text += "Buzz" + ","
        else:
            text += str(i) + ","
        if i % 20 == 0:
            text += "\n"
    return text


whole = report(520000)
commas = 0
lines = 0
zs = 0
for i in range(len(whole)):
    letter = whole[i]
    if letter == ",":
        commas = commas + 1
    elif letter == "\n":
        lines = lines + 1
    elif letter == "z":
        zs = zs + 1
tail = ""
for i in range(len(whole) - 40, len(whole)):
    tail = tail + whole[i]
print("நீளம்: " + str(len(whole)))
print("காற்புள்ளிகள்: " + str(commas) + ", வரிகள்: " + str(lines) + ", z: " + str(zs))
print("கடைசிப் பகுதி: " + tail)
