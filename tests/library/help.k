; help, ?, source and what: the console's way to explore the system.

; a native: usage line, description, arguments with types, refinements
help append
; expect: USAGE:
; expect:     APPEND series value /only
; expect: 
; expect: DESCRIPTION:
; expect:     Inserts a value at the tail of a series and returns the series at its head.
; expect:     APPEND is a native value.
; expect: 
; expect: ARGUMENTS:
; expect:      series (Type: series! port!)
; expect:      value
; expect: 
; expect: REFINEMENTS:
; expect:      /only -- Inserts a block as one value

; a function with refinements that take arguments
scale: func [
    "Scales a number."
    n [number!] "the number"
    /by "another factor" factor [number!] "the factor"
    /round
    /local t
] [n]
? scale
; expect: USAGE:
; expect:     SCALE n /by factor /round
; expect: 
; expect: DESCRIPTION:
; expect:     Scales a number.
; expect:     SCALE is a function value.
; expect: 
; expect: ARGUMENTS:
; expect:      n -- the number (Type: number!)
; expect: 
; expect: REFINEMENTS:
; expect:      /by -- another factor
; expect:          factor -- the factor (Type: number!)
; expect:      /round

; an object lists its fields; one that holds itself shows its field names
o: make object! [n: 1 f: func ["Does nothing."] [] s: "a^/b" me: none]
o/me: o
help o
; expect: o is an object with these fields:
; expect:     n                integer    1
; expect:     f                function   Does nothing.
; expect:     s                string     "a^/b"
; expect:     me               object     [n f s me]

; a datatype lists the words holding values of that type
help money!
; expect: money! is a datatype.
m1: $1
help money!
; expect: money! is a datatype.
; expect: Words holding values of this type:
; expect:      m1

; text lists the words whose names contain it
help "-of"
; expect: Words containing "-of":
; expect:      body-of
; expect:      caret-to-offset
; expect:      maximum-of
; expect:      minimum-of
; expect:      spec-of
; expect:      title-of
; expect:      types-of
; expect:      values-of
; expect:      words-of

; other values, words without values, failing paths, huge blocks
help 12
; expect: 12 is an integer of value: 12
help no-such-word
; expect: No information on no-such-word (it has no value)
help system/no-such-field/x
; expect: No information on system/no-such-field/x (the path selects nothing)
help system/options/home
; expect: system/options/home is a string of value: "./"
huge: array 1000000
help huge
; expect: huge is a block of value: [none none none none none none none none none none none none...
; help's own words never stand in for the caller's
name: 5
help name
; expect: name is an integer of value: 5

; source molds a function's definition; what lists every function
source sign?
; expect: sign?: func ["1, 0 or -1 by the sign of the number." number][either positive? number [1] [either negative? number [-1] [0]]]
source first
; expect: first: native ["Returns the first value of a series." series]
; what writes through print, which the test catches for a moment
lines: copy []
saved: :print
print: func [line] [append lines line]
what
print: :saved
print 400 < length? lines                   ; expect: true
print first lines                           ; expect: !=                   Returns true when the values are not equal.
foreach line lines [if any [find/match line "probe " find/match line "replace "] [print line]]
; expect: probe                Prints the molded value and returns it.
; expect: replace              Replaces the first occurrence of a value in a series (every one with /all).
