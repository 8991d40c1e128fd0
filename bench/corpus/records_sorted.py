# Pupils' records (maps) in a list, sorted by their marks with an insertion
# sort.
names = ["அருண்", "பாலா", "செல்வி", "தேவி", "எழில்", "கனி", "மலர்", "வேலன்"]
seed = 11
records = []
for i in range(3500):
    seed = (seed * 1103515245 + 12345) % 2147483648
    records.append({"பெயர்": names[i % 8], "எண்": i, "மதிப்பெண்": (seed // 65536) % 1000})
for i in range(1, len(records)):
    this = records[i]
    j = i - 1
    while j >= 0 and records[j]["மதிப்பெண்"] > this["மதிப்பெண்"]:
        records[j + 1] = records[j]
        j = j - 1
    records[j + 1] = this
total = 0
for r in records:
    total = total + r["மதிப்பெண்"]
print("பதிவுகள்: " + str(len(records)) + ", மொத்தம்: " + str(total))
print("குறைவு: " + records[0]["பெயர்"] + " " + str(records[0]["எண்"]) + " " + str(records[0]["மதிப்பெண்"]))
print("அதிகம்: " + records[len(records) - 1]["பெயர்"] + " " + str(records[len(records) - 1]["மதிப்பெண்"]))
print("நடு: " + records[1750]["பெயர்"] + " " + str(records[1750]["எண்"]) + " " + str(records[1750]["மதிப்பெண்"]))
