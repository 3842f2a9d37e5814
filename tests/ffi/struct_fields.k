; Struct fields: initial data, reading and writing by kind, the three
; ordinals, molding, and the errors of a bad spec or field name.
s: make struct! [a [char] b [int] c [double]] none
print length? third s                       ; expect: 16
print equal? third s #{00000000000000000000000000000000} ; expect: true
s: make struct! [a [char] b [int] c [double]] [#"x" 7 2.5]
print [s/a s/b s/c]                         ; expect: x 7 2.5
probe first s                               ; expect: [a b c]
probe second s                              ; expect: [#"x" 7 2.5]
probe third s                               ; expect: #{78000000070000000000000000000440}
probe s                                     ; expect: make struct! [a [char] b [int] c [double]] [#"x" 7 2.5]
print s/B                                   ; expect: 7

; An init block shorter or longer than the fields; little-endian bytes of
; exactly the struct's size; bytes of any other size are ignored.
probe second make struct! [a [int] b [int]] [5]        ; expect: [5 0]
probe second make struct! [a [int]] [1 2 3]            ; expect: [1]
probe second make struct! [a [int]] #{01000000}        ; expect: [1]
probe second make struct! [a [int]] #{0100}            ; expect: [0]
probe second make struct! [a [int] b [char]] #{0200000041000000} ; expect: [2 #"A"]

; Each kind stores what its conversion table gives.
t: make struct! [i [int] c [char] d [double] l [logic] p [pair] w [long] n [] x [foo]] none
foreach [field value expected] reduce [
    'i 7 7   'i 2.9 2   'i -2.9 -2   'i #"A" 65   'i true 1   'i "7" 0   'i 4294967297 1
    'c #"z" #"z"   'c 321 #"A"   'c "z" #"^@"
    'd 3 3.0   'd 0.5 0.5   'd "1" 0.0
    'l 0 true   'l none false   'l false false
    'p 3x-4 3x-4   'p 5 0x0
    'w 1099511627776 1099511627776   'w 2.5 2
    'n 12 12   'x 13 13
][
    t/:field: value
    if not-equal? t/:field expected [print ["field" field "given" mold value "reads" mold t/:field]]
]
probe first t                               ; expect: [i c d l p w n x]
probe t                                     ; expect: make struct! [i [int] c [char] d [double] l [logic] p [pair] w [long] n [integer!] x [foo]] [1 #"^@" 0.0 false 0x0 2 12 13]

; A string field owns a copy of its text; none frees it.
text: copy "abc"
u: make struct! [name [string!]] none
print none? u/name                          ; expect: true
u/name: text
append text "def"
probe u                                     ; expect: make struct! [name [string!]] ["abc"]
u/name: skip "xyz" 1
print u/name                                ; expect: yz
u/name: 42
print u/name                                ; expect: 42
u/name: none
print none? u/name                          ; expect: true

; Raw bytes never become an address: pointer fields keep what was stored.
v: make struct! [name [string] next [struct!]] #{FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF}
probe second v                              ; expect: [none none]
print equal? third v #{00000000000000000000000000000000} ; expect: true
w: make struct! [a [int] in [struct! [x [int] s [string]]]] #{010000000000000002000000FFFFFFFFFFFFFFFFFFFFFFFF}
probe third w                               ; expect: #{010000000000000002000000FFFFFFFF0000000000000000}

; Struct-pointer fields, a struct that points to itself molds with a cut.
node: make struct! [value [int] next [struct!]] [1]
node/next: node
print same? node node/next/next             ; expect: true
node/next/value: 9
print node/value                            ; expect: 9
probe node                                  ; expect: make struct! [value [int] next [struct!]] [9 make struct! [...]]
node/next: 5
print same? node node/next                  ; expect: true

; Type texts come from words, strings and datatypes, matched ignoring case.
probe make struct! [a ["DOUBLE"] b [Char!] c [decimal!] 'd [logic]] [1.5 #"q" 2 true]
; expect: make struct! [a [DOUBLE] b [Char!] c [decimal!] d [logic]] [1.5 #"q" 2.0 true]

; Errors: a spec that is not a block, and names that are not fields.
foreach code [
    [make struct! 5 none]
    [make struct!]
    [s/nosuch]
    [s/nosuch: 1]
][
    e: disarm try code
    print [e/id e/arg1 e/arg2]
]
; expect: invalid-arg struct! none
; expect: invalid-arg struct! none
; expect: no-field no-field nosuch
; expect: no-field no-field nosuch
