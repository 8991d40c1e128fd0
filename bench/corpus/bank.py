# Bank accounts: each account is an object; deposits, withdrawals and
# interest are its methods. A withdrawal beyond the balance is refused.
class Account:
    def __init__(self, name, opening):
        self.name = name
        self.balance = opening
        self.deposits = 0
        self.refusals = 0

    def deposit(self, amount):
        self.balance = self.balance + amount
        self.deposits = self.deposits + 1

    def withdraw(self, amount):
        if amount > self.balance:
            self.refusals = self.refusals + 1
            return False
        self.balance = self.balance - amount
        return True

    def interest(self, rate):
        self.balance = self.balance + self.balance * rate // 1000

    def report(self):
        return self.name + ": " + str(self.balance) + " (" + str(self.deposits) + " வரவு, " + str(self.refusals) + " மறுப்பு)"


kayal = Account("கயல்", 1000)
mugil = Account("முகில்", 500)
iniyan = Account("இனியன்", 0)

seed = 17
transfers = 0
for day in range(1, 1000001):
    seed = (seed * 1103515245 + 12345) % 2147483648
    amount = (seed // 65536) % 200
    kind = (seed // 16) % 6
    if kind == 0:
        kayal.deposit(amount)
    elif kind == 1:
        mugil.deposit(amount)
    elif kind == 2:
        if kayal.withdraw(amount):
            iniyan.deposit(amount)
            transfers = transfers + 1
    elif kind == 3:
        if mugil.withdraw(amount):
            kayal.deposit(amount)
            transfers = transfers + 1
    elif kind == 4:
        iniyan.withdraw(amount + 50)
    else:
        mugil.withdraw(amount)
    if day % 30000 == 0:
        kayal.interest(5)
        mugil.interest(5)
        iniyan.interest(5)

print(kayal.report())
print(mugil.report())
print(iniyan.report())
print("மாற்றல்கள்: " + str(transfers))
