# One function called plain and with each combination of its two optional
# keyword arguments.
def adjust(x, scale=None, offset=None):
    if scale is not None:
        x = x * scale
    if offset is not None:
        x = x + offset
    return x


def main():
    total = 0
    for i in range(1, 200001):
        total = (total + adjust(i) + adjust(i, scale=2) + adjust(i, offset=1)
                 + adjust(i, scale=3, offset=-1))
    print("refinements", total)


main()
