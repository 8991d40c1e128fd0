# Word scores as in a board game: each letter's points are found in a map
# by the letter itself, and the words are scored and ranked.
points = {"a": 1, "b": 3, "c": 3, "d": 2, "e": 1, "f": 4, "g": 2, "h": 4, "i": 1, "j": 8, "k": 5, "l": 1, "m": 3, "n": 1, "o": 1, "p": 3, "q": 10, "r": 1, "s": 1, "t": 1, "u": 1, "v": 4, "w": 4, "x": 8, "y": 4, "z": 10}
letters = "etaoinshrdlucmfwypvbgkjqxz"
seed = 8
def random_letter():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    r = (seed // 65536) % 100
    if r < 60:
        return letters[r % 8]
    return letters[r % 26]

def score(word):
    total = 0
    for i in range(len(word)):
        total = total + points[word[i]]
    if len(word) >= 7:
        total = total + 50
    return total

histogram = []
for i in range(200):
    histogram.append(0)
best_word = ""
best_score = 0
all_points = 0
for n in range(200000):
    length = 2 + n % 7
    word = ""
    for k in range(length):
        word = word + random_letter()
    s = score(word)
    all_points = all_points + s
    histogram[s] = histogram[s] + 1
    if s > best_score:
        best_score = s
        best_word = word
print("points in all: " + str(all_points))
print("best: " + best_word + " = " + str(best_score))
most = 0
for s in range(200):
    if histogram[s] > histogram[most]:
        most = s
print("most common score: " + str(most) + " (" + str(histogram[most]) + " words)")
