# A ledger: every account is a map (the owner and the town as texts, the
# balance as a decimal); functions enter the transfers into the accounts.
owners = ["கண்ணன்", "மாலதி", "சுரேஷ்", "பவானி", "ரகு", "தென்றல்"]
accounts = []
for i in range(300):
    accounts.append({"உரிமையாளர்": owners[i % 6], "ஊர்": "ஊர்-" + str(i % 10), "இருப்பு": 1000.0, "நிலை": "திறந்தது"})
refusals = 0
seed = 21

def random_below(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

def debit(number, amount):
    global refusals
    if accounts[number]["இருப்பு"] < amount:
        refusals = refusals + 1
        return False
    accounts[number]["இருப்பு"] = accounts[number]["இருப்பு"] - amount
    return True

def credit(number, amount):
    accounts[number]["இருப்பு"] = accounts[number]["இருப்பு"] + amount

def transfer(source, target, amount):
    if debit(source, amount):
        credit(target, amount)

for day in range(1, 1401):
    for t in range(400):
        source = random_below(300)
        target = random_below(300)
        transfer(source, target, random_below(40000) / 100.0)
    if day % 30 == 0:
        for i in range(len(accounts)):
            accounts[i]["இருப்பு"] = accounts[i]["இருப்பு"] * 1.005
for i in range(len(accounts)):
    if accounts[i]["இருப்பு"] < 100.0:
        accounts[i]["நிலை"] = "கண்காணிப்பில்"
total = 0.0
watched = 0
biggest = accounts[0]
for a in accounts:
    total = total + a["இருப்பு"]
    if a["நிலை"] == "கண்காணிப்பில்":
        watched = watched + 1
    if a["இருப்பு"] > biggest["இருப்பு"]:
        biggest = a
print("மொத்த இருப்பு: " + "%f" % total)
print("மறுப்புகள்: " + str(refusals) + ", கண்காணிப்பில்: " + str(watched))
print("பெரிய கணக்கு: " + biggest["உரிமையாளர்"] + " (" + biggest["ஊர்"] + ") " + "%f" % biggest["இருப்பு"])
