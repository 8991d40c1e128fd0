# Counting words: a long text is split into words, and a map counts how
# often each word comes.
words = ["மழை", "வெயில்", "காற்று", "மேகம்", "நிலா", "கடல்", "மலை", "ஆறு", "மரம்", "பூ", "வானம்", "மண்", "நெருப்பு", "பனி", "இடி", "மின்னல்"]
seed = 5


def make_text(size):
    global seed
    text = ""
    for i in range(size):
        seed = (seed * 1103515245 + 12345) % 2147483648
        if i > 0:
            text = text + " "
        text = text + words[(seed // 65536) % 16]
    return text


text = make_text(500000)

counts = {}
for word in words:
    counts[word] = 0
parts = text.split(" ")
for word in parts:
    counts[word] = counts[word] + 1

print("சொற்கள்: " + str(len(parts)))
most = ""
for word in words:
    print(word + " " + str(counts[word]))
    if most == "" or counts[word] > counts[most]:
        most = word
print("அதிகம் வந்தது: " + most)

# pairs of words that come one after the other
pairs = {}
for i in range(len(parts) - 1):
    key = parts[i] + "-" + parts[i + 1]
    pairs[key] = 0
for i in range(len(parts) - 1):
    key = parts[i] + "-" + parts[i + 1]
    pairs[key] = pairs[key] + 1
print("வேறுபட்ட இணைகள்: " + str(len(pairs)))
print("மழை-மழை: " + str(pairs["மழை-மழை"]))
