# Insertion sort, the comparison given as a lambda: the records are maps of
# texts and numbers.
names = ["அமுதா", "பரணி", "செந்தில்", "தமிழ்", "இளங்கோ", "கவின்", "நிலா", "முகிலன்", "வள்ளி", "யாழினி"]
towns = ["மதுரை", "சென்னை", "கோவை", "நெல்லை", "திருச்சி"]
seed = 5
def next_number(below):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % below

def sort_by(items, before):
    items = list(items)
    for i in range(1, len(items)):
        this = items[i]
        j = i - 1
        while j >= 0 and before(this, items[j]):
            items[j + 1] = items[j]
            j = j - 1
        items[j + 1] = this
    return items

records = []
for i in range(2500):
    records.append({"பெயர்": names[next_number(10)], "ஊர்": towns[next_number(5)], "வயது": 18 + next_number(60), "எண்": i})

by_age = sort_by(records, lambda a, b: a["வயது"] < b["வயது"])
print("இளையவர்: " + by_age[0]["பெயர்"] + " (" + by_age[0]["ஊர்"] + ", " + str(by_age[0]["வயது"]) + ")")
print("மூத்தவர்: " + by_age[2499]["பெயர்"] + " (" + by_age[2499]["ஊர்"] + ", " + str(by_age[2499]["வயது"]) + ")")
by_number = sort_by(by_age, lambda a, b: a["எண்"] > b["எண்"])
print("கடைசிப் பதிவு முதலில்: " + str(by_number[0]["எண்"]) + " " + by_number[0]["பெயர்"])
for i in range(5):
    r = by_age[i * 500]
    print(str(i * 500) + ": " + r["பெயர்"] + ", " + r["ஊர்"] + ", " + str(r["வயது"]) + ", " + str(r["எண்"]))
print("மாறாத மூலப் பட்டியல்: " + str(records[0]["எண்"]) + " " + str(records[1]["எண்"]))
