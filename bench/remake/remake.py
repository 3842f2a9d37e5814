# A small function made from the same spec and body on every pass, then called.
def main():
    total = 0
    for i in range(1, 200001):
        def f(x):
            return x + 1
        total = total + f(i)
    print("remake", total)


main()
