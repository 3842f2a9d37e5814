; Without a loop limit `for` stops after a million passes.
n: 0
for i 1 10000000 1 [n: n + 1]
print n                                     ; expect: 1000000
