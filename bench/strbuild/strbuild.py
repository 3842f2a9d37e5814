# Appends one character at a time to a growing string, then checks it by
# counting one of the characters.
def main():
    letters = "abcdefghijklmnopqrstuvwxyz"
    s = ""
    for i in range(1, 1000001):
        s += letters[i * 7 % 26]
    count = 0
    for c in s:
        if c == "q":
            count += 1
    print("strbuild", len(s), count, s[500000:500008])


main()
