KELVO [title: "Recursive Fibonacci"]

; Doubly recursive Fibonacci: measures the cost of a user function call.
fib: func [n] [either n < 2 [n] [(fib n - 1) + (fib n - 2)]]
print ["fib" fib 27]
