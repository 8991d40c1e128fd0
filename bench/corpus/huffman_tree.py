# Huffman code with the tree as nested maps, as a Python programmer builds
# it: each inner node a map holding its two children; the codes found by a
# recursive walk, the bits decoded by walking down from the root.
alphabet = "etaoinshrdlucmfwyp"
seed = 4242
def roll(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def make_text(count):
    out = ""
    for r in range(count):
        a = roll(18)
        b = roll(18)
        if b < a:
            a = b
        out = out + alphabet[a]
    return out

def build_tree(text):
    freq = {}
    for i in range(len(alphabet)):
        freq[alphabet[i]] = 0
    for i in range(len(text)):
        freq[text[i]] = freq[text[i]] + 1
    forest = []
    for i in range(len(alphabet)):
        forest.append({"w": freq[alphabet[i]], "sym": alphabet[i]})
    while len(forest) > 1:
        a = lightest(forest)
        left = forest[a]
        forest = without(forest, a)
        b = lightest(forest)
        right = forest[b]
        forest = without(forest, b)
        forest.append({"w": left["w"] + right["w"], "sym": "", "left": left, "right": right})
    return forest[0]

def without(trees, skip):
    kept = []
    for i in range(len(trees)):
        if i != skip:
            kept.append(trees[i])
    return kept

def lightest(trees):
    best = 0
    for i in range(len(trees)):
        if trees[i]["w"] < trees[best]["w"]:
            best = i
    return best

codes = {}
def assign(node, prefix):
    if node["sym"] != "":
        codes[node["sym"]] = prefix
    else:
        assign(node["left"], prefix + "0")
        assign(node["right"], prefix + "1")

def encode(text):
    bits = ""
    for i in range(len(text)):
        bits = bits + codes[text[i]]
    return bits

def decode(bits, tree):
    result = ""
    node = tree
    for i in range(len(bits)):
        if bits[i] == "0":
            node = node["left"]
        else:
            node = node["right"]
        if node["sym"] != "":
            result = result + node["sym"]
            node = tree
    return result

text = make_text(320000)
tree = build_tree(text)
print("weight at the root: " + str(tree["w"]))
assign(tree, "")
for i in range(len(alphabet)):
    print(alphabet[i] + " " + codes[alphabet[i]])
bits = encode(text)
print("bits: " + str(len(bits)))
back = decode(bits, tree)
if back == text:
    print("decoded: the same")
else:
    print("decoded: different")
