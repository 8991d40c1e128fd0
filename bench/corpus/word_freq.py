# Word frequencies: sentences split into words, each word looked for among
# the keys counted so far with a loop of its own before it is counted.
vocabulary = ["the", "a", "river", "Stone", "tree", "bird", "sings", "runs", "under", "over", "Sun", "moon", "green", "old", "quiet", "water", "light", "falls", "rises", "and"]
seed = 77
def pick():
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return vocabulary[(seed // 65536) % len(vocabulary)]

def sentence(n):
    s = pick()
    for i in range(n - 1):
        s = s + " " + pick()
    return s

def has_key(m, k):
    for key in m:
        if key == k:
            return True
    return False

counts = {}
words_seen = 0
for line in range(45000):
    words = sentence(8 + line % 5).split(" ")
    for w in words:
        word = w.lower()
        words_seen = words_seen + 1
        if has_key(counts, word):
            counts[word] = counts[word] + 1
        else:
            counts[word] = 1

print("words: " + str(words_seen) + ", different: " + str(len(counts)))
best = ""
for w in vocabulary:
    word = w.lower()
    print(word + ": " + str(counts[word]))
    if best == "" or counts[word] > counts[best]:
        best = word
print("most often: " + best)
