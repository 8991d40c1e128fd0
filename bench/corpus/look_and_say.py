# Look-and-say: each term reads the one before it aloud; the new text is
# built a piece at a time.
word = "1"
for step in range(2, 45):
    nxt = ""
    i = 0
    n = len(word)
    while i < n:
        letter = word[i]
        count = 1
        while i + count < n and word[i + count] == letter:
            count = count + 1
        nxt += str(count) + letter
        i = i + count
    word = nxt
    if step % 5 == 0:
        print(str(step) + ": " + str(len(word)))

ones = 0
for i in range(len(word)):
    if word[i] == "1":
        ones = ones + 1
print("கடைசி நீளம்: " + str(len(word)) + ", ஒன்றுகள்: " + str(ones))
