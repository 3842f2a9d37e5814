# Fills a list with pseudo-random integers from a linear congruential
# generator (the same one in every language), sorts it and prints a few of
# its elements.
def main():
    seed = 42
    numbers = []
    for _ in range(200000):
        seed = (seed * 1103515245 + 12345) % 2147483648
        numbers.append(seed)
    numbers = sorted(numbers)
    print("sort_int", numbers[0], numbers[999], numbers[99999], numbers[-1])


main()
