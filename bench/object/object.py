# Reads and writes the attributes of one object.
class Counter:
    def __init__(self):
        self.count = 0
        self.total = 0
        self.step = 3
        self.limit = 1000


def main():
    counter = Counter()
    for i in range(1, 1000001):
        counter.count = counter.count + 1
        counter.total = counter.total + counter.step
        if counter.total > counter.limit:
            counter.total = counter.total - counter.limit
    print("object", counter.count, counter.total)


main()
