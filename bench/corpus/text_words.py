# Text processing: a generated text is split into lines and words, words are
# cleaned and counted in a map, and output lines are built by joins in functions.
vocab = ["the", "quick", "Brown", "fox,", "jumps", "over", "lazy", "Dog", "and", "runs", "far,", "away", "from", "home", "River", "stone", "light", "dark,", "Green", "tree", "sun", "Moon", "old", "new", "small", "Big", "cold", "warm,", "wind", "rain"]
seed = 555

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def join(parts, sep):
    out = ""
    first = True
    for p in parts:
        if first:
            out = p
            first = False
        else:
            out = out + sep
            out = out + p
    return out

def make_text(line_count):
    lines = []
    for i in range(line_count):
        words = []
        n = 5 + rnd(8)
        for k in range(n):
            words.append(vocab[rnd(len(vocab))])
        lines.append(join(words, " "))
    return join(lines, "\n")

def has_key(m, key):
    for k in m:
        if k == key:
            return True
    return False

def clean_words(line):
    out = []
    for w in line.split(" "):
        c = w.replace(",", "").lower()
        if c != "":
            out.append(c)
    return out

def reversed_line(words):
    rev = []
    i = len(words) - 1
    while i >= 0:
        rev.append(words[i])
        i = i - 1
    return join(rev, " ")

def acronym(words):
    letters = []
    for w in words:
        letters.append(("" + w[0]).upper())
    return join(letters, "")

text = make_text(45000)
counts = {}
total_words = 0
checksum = 0
longest = ""
longest_words = 0
first_acronyms = []
line_no = 0
for line in text.split("\n"):
    words = clean_words(line)
    for w in words:
        total_words = total_words + 1
        if has_key(counts, w):
            counts[w] = counts[w] + 1
        else:
            counts[w] = 1
    r = reversed_line(words)
    checksum = (checksum * 131 + len(r)) % 1000000007
    if len(words) > longest_words:
        longest_words = len(words)
        longest = r
    if line_no < 3:
        first_acronyms.append(acronym(words))
    line_no = line_no + 1

keys = []
for k in sorted(counts):
    keys.append(k)
for i in range(len(keys)):
    best = i
    for j in range(i + 1, len(keys)):
        if counts[keys[j]] > counts[keys[best]]:
            best = j
    tmp = keys[i]
    keys[i] = keys[best]
    keys[best] = tmp
top = []
for i in range(5):
    top.append(keys[i] + "=" + str(counts[keys[i]]))

print("lines: " + str(line_no) + ", words: " + str(total_words) + ", distinct: " + str(len(keys)))
print("top: " + join(top, ", "))
print("rarest: " + keys[len(keys) - 1] + "=" + str(counts[keys[len(keys) - 1]]))
print("acronyms: " + join(first_acronyms, " / "))
print("longest reversed: " + longest)
print("checksum: " + str(checksum))
