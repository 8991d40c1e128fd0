# A bank object: accounts as records in a list and a map from id to place;
# methods call other methods (find, can_pay, withdraw, deposit) for each of
# many transactions, a method's value the key of a member read.
seed = 2024
def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

class Bank:
    def __init__(self):
        self.accounts = []
        self.place = {}
        self.fails = 0
    def open(self, id, owner, opening):
        self.place[id] = len(self.accounts)
        self.accounts.append({"id": id, "owner": owner, "balance": opening, "moves": 0})
    def find(self, id):
        return self.place[id]
    def deposit(self, id, amount):
        i = self.find(id)
        self.accounts[i]["balance"] = self.accounts[i]["balance"] + amount
        self.accounts[i]["moves"] = self.accounts[i]["moves"] + 1
    def can_pay(self, id, amount):
        return self.accounts[self.find(id)]["balance"] >= amount
    def withdraw(self, id, amount):
        if not self.can_pay(id, amount):
            self.fails = self.fails + 1
            return False
        i = self.find(id)
        self.accounts[i]["balance"] = self.accounts[i]["balance"] - amount
        self.accounts[i]["moves"] = self.accounts[i]["moves"] + 1
        return True
    def transfer(self, a, b, amount):
        if self.withdraw(a, amount):
            self.deposit(b, amount)
            return True
        return False
    def total(self):
        t = 0
        for acc in self.accounts:
            t = t + acc["balance"]
        return t
    def report(self, id):
        acc = self.accounts[self.find(id)]
        return acc["id"] + " " + acc["owner"] + ": " + str(acc["balance"]) + " (" + str(acc["moves"]) + " moves)"

owners = ["anbu", "bala", "chitra", "devi", "elango", "fathima", "gopal", "hema", "iniya", "jeeva"]
bank = Bank()
for i in range(300):
    bank.open("AC" + str(1000 + i), owners[i % 10], 100 + rnd(1000))

moved = 0
done = 0
for step in range(200000):
    kind = rnd(10)
    a = "AC" + str(1000 + rnd(300))
    amount = 1 + rnd(300)
    if kind < 3:
        bank.deposit(a, amount)
    elif kind < 6:
        bank.withdraw(a, amount)
    else:
        b = "AC" + str(1000 + rnd(300))
        if bank.transfer(a, b, amount):
            moved = moved + amount
            done = done + 1
    if step % 50000 == 0:
        print("step " + str(step) + ": total " + str(bank.total()))

print("transfers: " + str(done) + ", moved " + str(moved) + ", refused " + str(bank.fails))
print("total: " + str(bank.total()))
for i in range(5):
    print(bank.report("AC" + str(1000 + i * 60)))
