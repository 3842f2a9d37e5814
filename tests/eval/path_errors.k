; Path selectors that do not apply raise errors with the documented details.
b: [a 1]
o: make object! [a: 1]
e: disarm try [o/nope]
print [e/id e/arg2]              ; expect: no-field nope
e: disarm try ["abc"/4]
print e/id                       ; expect: out-of-range
e: disarm try [1.2.3/4]
print e/id                       ; expect: out-of-range
e: disarm try [5/x]
print [e/id e/arg2]              ; expect: invalid-path x
d: 1-Jan-2000
e: disarm try [d/zone: "x"]
print [e/id e/arg1]              ; expect: invalid-arg zone
