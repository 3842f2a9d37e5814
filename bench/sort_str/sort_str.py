# Fills a list with the decimal texts of pseudo-random integers from a
# linear congruential generator (the same one in every language), sorts the
# texts and prints a few of them.
def main():
    seed = 7
    texts = []
    for _ in range(200000):
        seed = (seed * 1103515245 + 12345) % 2147483648
        texts.append(str(seed))
    texts = sorted(texts)
    print("sort_str", texts[0], texts[999], texts[99999], texts[-1])


main()
