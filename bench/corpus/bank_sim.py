# A bank as a structure holding lists: its accounts (maps with an owner, a
# balance and a history list), a log of every transaction as maps, and
# methods for deposits, withdrawals, transfers, interest and statements.
seed = 12
names = ["anbu", "bala", "chitra", "devi", "elango", "fathima", "gopal", "hema"]

def rnd(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return (seed // 65536) % n

class Bank:
    def __init__(self):
        self.accounts = []
        self.log = []
        self.refused = 0
    def open_account(self, owner, amount):
        self.accounts.append({"owner": owner, "balance": amount, "history": [amount]})
        self.log.append({"kind": "open", "from": len(self.accounts) - 1, "to": len(self.accounts) - 1, "amount": amount})
        return len(self.accounts) - 1
    def deposit(self, id, amount):
        self.accounts[id]["balance"] = self.accounts[id]["balance"] + amount
        self.accounts[id]["history"].append(amount)
        self.log.append({"kind": "deposit", "from": id, "to": id, "amount": amount})
    def withdraw(self, id, amount):
        if self.accounts[id]["balance"] < amount:
            self.refused = self.refused + 1
            return False
        self.accounts[id]["balance"] = self.accounts[id]["balance"] - amount
        self.accounts[id]["history"].append(0 - amount)
        self.log.append({"kind": "withdraw", "from": id, "to": id, "amount": amount})
        return True
    def transfer(self, a, b, amount):
        if self.accounts[a]["balance"] < amount:
            self.refused = self.refused + 1
            return False
        self.accounts[a]["balance"] = self.accounts[a]["balance"] - amount
        self.accounts[a]["history"].append(0 - amount)
        self.accounts[b]["balance"] = self.accounts[b]["balance"] + amount
        self.accounts[b]["history"].append(amount)
        self.log.append({"kind": "transfer", "from": a, "to": b, "amount": amount})
        return True
    def month_end(self, permille):
        paid = 0
        for i in range(len(self.accounts)):
            interest = self.accounts[i]["balance"] * permille // 1000
            if interest > 0:
                self.deposit(i, interest)
                paid = paid + interest
        return paid
    def statement(self, id):
        history = self.accounts[id]["history"]
        ins = 0
        outs = 0
        for h in history:
            if h > 0:
                ins = ins + h
            else:
                outs = outs - h
        return self.accounts[id]["owner"] + "#" + str(id) + ": balance " + str(self.accounts[id]["balance"]) + ", " + str(len(history)) + " entries, in " + str(ins) + ", out " + str(outs)
    def audit(self):
        moved = 0
        kinds = {"open": 0, "deposit": 0, "withdraw": 0, "transfer": 0}
        for entry in self.log:
            kinds[entry["kind"]] = kinds[entry["kind"]] + 1
            if entry["kind"] == "transfer":
                moved = moved + entry["amount"]
        return "opened " + str(kinds["open"]) + ", deposits " + str(kinds["deposit"]) + ", withdrawals " + str(kinds["withdraw"]) + ", transfers " + str(kinds["transfer"]) + ", moved " + str(moved)
    def total(self):
        sum = 0
        for i in range(len(self.accounts)):
            sum = sum + self.accounts[i]["balance"]
        return sum

def run_bank(count, days, per_day):
    bank = Bank()
    for i in range(count):
        bank.open_account(names[i % 8] + "-" + str(i), 100 + rnd(900))
    interest_paid = 0
    for day in range(days):
        for k in range(per_day):
            kind = rnd(10)
            id = rnd(count)
            amount = 1 + rnd(300)
            if kind < 3:
                bank.deposit(id, amount)
            elif kind < 6:
                bank.withdraw(id, amount)
            else:
                bank.transfer(id, rnd(count), amount)
        if day % 30 == 29:
            interest_paid = interest_paid + bank.month_end(4)
    print(bank.audit())
    print("refused: " + str(bank.refused) + ", interest paid: " + str(interest_paid) + ", total held: " + str(bank.total()))
    for id in [0, 1, count - 1]:
        print(bank.statement(id))
    return bank.total()

held = run_bank(10, 90, 50)
print("small bank holds " + str(held))
held = run_bank(300, 360, 700)
print("large bank holds " + str(held))
