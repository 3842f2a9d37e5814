; Every conversion and maker over a spread of values of every kind: none of
; them may crash or hang, whatever the argument (errors are caught).
samples: reduce [
    none true 0 -1 1e300 -1e300 #"a" 1.2.3 3x4 "" "12abc" "a/b//3" #{} #{FF01}
    [] [1 2 3] [n: 1 - 2] first [(1)] 'w first [w:] first [:w] first ['w] /r first [a/b]
    %f http://x a@b #i <t> make object! [a: 1] :print func [x] [x] integer! 1:30
    1-Jan-2000 $1.5 charset [#"a"] first [a/b:] first [:a/b] first ['a/b] to paren! [1 / 0]
    ; extreme numbers, alone and as time and date fields
    9223372036854775807 [1e300 1e300 1e300] [2000 1 1e300]
]
; Each conversion fails, gives none, gives a value of the type asked for, or
; passes its argument through unchanged; no maker or conversion changes the
; values it was given.
before: mold samples
wrong: copy []
foreach t datatypes [
    foreach v samples [
        r: try [to t :v]
        attempt [make t :v]
        if not any [error? :r none? :r t = type? :r (mold :r) = mold :v] [
            append wrong reduce [t type? :v type? :r]
        ]
    ]
]
print mold wrong                ; expect: []
print before = mold samples     ; expect: true
foreach v samples [
    foreach w samples [attempt [make :v :w] attempt [to :v :w]]
    ; charset is a script function in a running system; it would call a function argument
    if not any-function? :v [attempt [charset :v]]
    attempt [complement :v] attempt [type? :v]
    attempt [words-of :v] attempt [values-of :v] attempt [body-of :v] attempt [spec-of :v]
]
print before = mold samples     ; expect: true
