; `make` from a datatype and from an example value.

probe make integer! "12"        ; expect: 0
probe make integer! 7           ; expect: 7
probe make decimal! 1           ; expect: 0.0
probe make tuple! [1 2 3]       ; expect: 1.2.3
probe make pair! "3x4"          ; expect: 3x4

; series from a size, from a value, or the same series
probe make string! 10           ; expect: ""
probe make string! [a b]        ; expect: "a b"
b: [a]
c: make block! b
append c 'z
probe b                         ; expect: [a z]
probe make block! 10            ; expect: []
probe make block! "x"           ; expect: ["x"]
probe make binary! "ab"         ; expect: #{6162}
probe make binary! 5            ; expect: #{}
probe make binary! [1]          ; expect: #{}
probe make word! next "abc"     ; expect: bc
probe make set-word! 'a         ; expect: a:
probe make file! "x.txt"        ; expect: %x.txt
probe make file! 'w             ; expect: %w

; datatypes without a maker give the datatype itself
probe make error! "x"           ; expect: error!
probe make logic! 1             ; expect: logic!
probe make paren! [1]           ; expect: paren!

; dates: day-month-year or year-month-day, then time and zone
probe make date! [15 3 2021]    ; expect: 15-Mar-2021
probe make date! [2021 3 15]    ; expect: 15-Mar-2021
probe make date! [2021 2 31]    ; expect: 3-Mar-2021
probe make date! [1 1 2000 10:30] ; expect: 1-Jan-2000/10:30
probe make date! 5              ; expect: 1-Jan-1970
foreach spec [[1 13 2021] [1 2] [1 1 2000 5] [1 1 2000 1:00 2:00 3:00] [1 1 10000] [1 1 2000 1:00 x]] [
    e: disarm try [make date! spec]
    print [mold spec e/id e/arg1]
]
; expect: [1 13 2021] invalid-arg date
; expect: [1 2] invalid-arg date
; expect: [1 1 2000 5] invalid-arg date
; expect: [1 1 2000 1:00 2:00 3:00] invalid-arg date
; expect: [1 1 10000] invalid-arg date
; expect: [1 1 2000 1:00 x] invalid-arg date

; times from hours, minutes, seconds
probe make time! [1 30 15]      ; expect: 1:30:15
probe make time! [1.6 #"^A" 0]  ; expect: 2:01
probe make time! [1 2]          ; expect: 0:00
probe make time! [-1 30 0]      ; expect: -0:30
probe make time! 5              ; expect: 0:00

; functions, with an optional starting value for the first argument
f: make function! [x] [x * 2]
probe f 4                       ; expect: 8
g: make function! [a] [a] (10)
probe apply :g []               ; expect: 10

; from an example value
probe make [1 2] 10             ; expect: []
probe make first [(1)] 0        ; expect: ()
probe make "abc" 4              ; expect: ""
probe make #{01} none           ; expect: #{}
probe make 5 6                  ; expect: 5

; external records need their library
e: disarm try [make routine! [] none "f"]
print [e/id e/arg1]             ; expect: invalid-arg routine!
