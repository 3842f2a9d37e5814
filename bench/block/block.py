# Fills a list with append, reads it back by index, then walks it with for.
def main():
    n = 500000
    b = []
    for i in range(1, n + 1):
        b.append(i * 31 % 1000)
    picked = 0
    for i in range(n):
        picked = picked + b[i]
    walked = 0
    for x in b:
        walked = walked + x
    print("block", len(b), picked, walked)


main()
