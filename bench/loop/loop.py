# A counted loop doing integer multiply, remainder, add and subtract.
def main():
    total = 0
    for i in range(1, 3000001):
        x = i * 7 % 13
        total = total + x - 3
    print("loop", total)


main()
