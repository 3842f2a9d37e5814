# Doubly recursive Fibonacci: measures the cost of a user function call.
def fib(n):
    return n if n < 2 else fib(n - 1) + fib(n - 2)


print("fib", fib(27))
