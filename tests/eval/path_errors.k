; Path selectors that do not apply raise errors with the documented details.
b: [a 1]
o: make object! [a: 1]
e: disarm try [o/nope]
print [e/id e/arg2]              ; expect: no-field nope
s: "abc"
e: disarm try [s/4]
print e/id                       ; expect: out-of-range
t: 1.2.3
e: disarm try [t/4]
print e/id                       ; expect: out-of-range
v: 5
e: disarm try [v/x]
print [e/id e/arg2]              ; expect: invalid-path x
d: 1-Jan-2000
e: disarm try [d/zone: "x"]
print [e/id e/arg1]              ; expect: invalid-arg zone
