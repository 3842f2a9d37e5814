; The reflectors answer copies for functions, the fields of objects without
; self, none where a kind has no such part, and an error for other values.
f: func ["Adds one." x [integer!] "a number" /twice "double it"] [x + 1]
probe spec-of :f             ; expect: ["Adds one." x [integer!] "a number" /twice "double it"]
probe body-of :f             ; expect: [x + 1]
probe words-of :f            ; expect: ["Adds one." x [integer!] "a number" /twice "double it"]
append body-of :f [* 10]
append spec-of :f 'y
probe f 1                    ; expect: 2
probe second :f              ; expect: [x + 1]
probe types-of :f            ; expect: [[integer!] none]
probe title-of :f            ; expect: "Adds one."
probe values-of :f           ; expect: none

o: make object! [a: 1 b: "two"]
probe words-of o             ; expect: [a b]
w: first words-of o
print get :w                 ; expect: 1
probe values-of o            ; expect: [1 "two"]
probe body-of o              ; expect: [a: 1 b: "two"]
probe spec-of o              ; expect: none

probe spec-of :print         ; expect: [{Writes the value as text to the console, followed by a line break.} value]
probe body-of :print         ; expect: none

e: disarm try [words-of 5]
print [e/id e/arg1 e/arg2]   ; expect: cannot-use reflect integer!
e: disarm try [reflect "x" 'spec]
print [e/id e/arg1 e/arg2]   ; expect: cannot-use reflect string!
