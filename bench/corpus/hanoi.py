# Towers of Hanoi: 19 discs, every move printed as a line.
moves = 0

def move_tower(count, source, target, spare):
    global moves
    if count == 0:
        return
    move_tower(count - 1, source, spare, target)
    moves = moves + 1
    print(str(moves) + ": வட்டு " + str(count) + " " + source + " -> " + target)
    move_tower(count - 1, spare, target, source)

move_tower(19, "இடது", "வலது", "நடு")
print("மொத்த நகர்வுகள்: " + str(moves))
