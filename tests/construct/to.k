; Conversions by `to` and the to-* natives, grouped by target type.

; integer!: text is read from the position, trailing characters ignored
probe to integer! "  42xyz"     ; expect: 42
probe to-integer next "x-17"    ; expect: -17
probe to integer! 3.9           ; expect: 3
probe to integer! -3.9          ; expect: -3
probe to integer! 1e300         ; expect: 9223372036854775807
probe to integer! $12.75        ; expect: 12
probe to integer! true          ; expect: 1
probe to integer! #"A"          ; expect: 65
probe to integer! 3x4           ; expect: 3
probe to integer! 1:02:03       ; expect: 3723
probe to integer! [1]           ; expect: 0

; decimal!: unreadable text gives 0.0; only base-10 spellings count
probe to decimal! "1.5e2"       ; expect: 150.0
probe to decimal! " -2.5x"      ; expect: -2.5
probe to decimal! "abc"         ; expect: 0.0
probe to decimal! "0x10"        ; expect: 0.0
probe to decimal! "inf"         ; expect: 0.0
probe to decimal! 3             ; expect: 3.0
probe to decimal! 0:00:01.5     ; expect: 1.5
probe to decimal! $2.50         ; expect: 2.5

; char!
probe to char! 321              ; expect: #"A"
probe to char! ""               ; expect: #"^@"
probe to char! next "xyz"       ; expect: #"y"
probe to char! 65.0             ; expect: #"^@"

; tuple!: fewer than three components are padded, more than ten fail
probe to tuple! "1.2"           ; expect: 1.2.0
probe to tuple! "10.20.300.x"   ; expect: 10.20.255
probe to tuple! "abc"           ; expect: 0.0.0
probe to tuple! [1 2 3 4 5]     ; expect: 1.2.3.4.5
probe to tuple! [300 -5 7.6]    ; expect: 255.0.8
probe to tuple! []              ; expect: 0.0.0
probe to tuple! 1               ; expect: 0.0.0.1
probe to tuple! 255             ; expect: 0.0.0
probe to tuple! 3x260           ; expect: 3.4.0
probe to tuple! #{0102}         ; expect: 1.2.0
probe to tuple! #{0102030405}   ; expect: 1.2.3.4
probe to tuple! none            ; expect: 0.0.0.0

; pair!
probe to pair! "3x4"            ; expect: 3x4
probe to pair! "5"              ; expect: 5x5
probe to pair! [5]              ; expect: 5x5
probe to pair! [1.5 #"A"]       ; expect: 2x65
probe to pair! []               ; expect: 0x0
probe to pair! 1.2.3            ; expect: 1x2
probe to pair! 2.5              ; expect: 3x3
probe to pair! "junk"           ; expect: 0x0

; string! and binary!: a string stays the same series, all else is formed
s: "abc"
t: to string! s
append t "d"
probe s                         ; expect: "abcd"
probe to string! [a "b" [c]]    ; expect: "a b c"
probe to-string 42              ; expect: "42"
probe to binary! next "abc"     ; expect: #{6263}
probe to binary! #"A"           ; expect: #{41}
probe to binary! 1.2.3          ; expect: #{010203}
probe to binary! 12             ; expect: #{3132}

; block! and paren!
probe to block! "a b [c]"       ; expect: [a b [c]]
probe to block! "KELVO [] 1 2"  ; expect: [1 2]
probe to block! 5               ; expect: [5]
probe to block! first [(1 2)]   ; expect: [(1 2)]
probe to-hash "x"               ; expect: [x]
probe to series! 5              ; expect: [5]
b: [1 2]
p: to paren! b
append b 3
probe p                         ; expect: (1 2 3)
probe to paren! 7               ; expect: (7)

; word types: spelling from text or from another word
probe to word! "abc"            ; expect: abc
probe to word! next "abc"       ; expect: bc
probe to set-word! 'abc         ; expect: abc:
probe to lit-word! "x"          ; expect: 'x
probe to refinement! 'a         ; expect: /a
probe to get-word! 12           ; expect: :12

; paths: text is split at "/", digit pieces become integers
s: "a/b/3"
p: to path! s
probe p                         ; expect: a/b/3
probe s                         ; expect: "a/b/3"
; the digit piece selects by position when the path is evaluated
blk: [a [b c d]]
probe do reduce [to path! "blk/2/3"] ; expect: d
probe to path! "a//b/"          ; expect: a/b
probe to set-path! [x y]        ; expect: x/y:
probe to path! 'w               ; expect: w
probe to path! first [a/b:]     ; expect: a/b
print ["[" mold to path! 5 "]"] ; expect: [  ]

; file!, url!, email!, issue!, tag!
probe to file! next "xab"       ; expect: %ab
probe to file! 12               ; expect: %12
probe to url! "http://x.y"      ; expect: http://x.y
probe to email! "a@b.c"         ; expect: a@b.c
probe to issue! "abc"           ; expect: #abc
probe to tag! "b"               ; expect: <b>

; datatype!
probe to datatype! "integer!"   ; expect: integer!
probe to datatype! 'block!      ; expect: block!
probe to datatype! "nonsense"   ; expect: none!
probe to datatype! integer!     ; expect: integer!

; time!, date!, money!, logic!
probe to time! 90               ; expect: 0:01:30
probe to time! "1:30"           ; expect: 1:30
probe to time! "abc"            ; expect: 0:00
probe to time! 1.5              ; expect: 0:00:01.5
probe to date! 0                ; expect: 1-Jan-1970
; day numbers beyond some three billion years are held at that limit
probe to date! 9223372036854775807 ; expect: 15-Dec-3010362559
probe to date! "15-Mar-2021"    ; expect: 15-Mar-2021
probe to date! "x"              ; expect: 1-Jan-1970
probe to date! [2021 3 15 10:30 8:00] ; expect: 15-Mar-2021/10:30+8:00
probe to money! 1.234           ; expect: $1.23
probe to money! 3               ; expect: $3.00
; amounts beyond the money range saturate rather than wrap to the other sign
probe to money! 1e30            ; expect: $922337203685477.58
probe to money! -1e30           ; expect: -$922337203685477.58
probe to money! "5"             ; expect: $0.00
probe to logic! 0               ; expect: true
probe to logic! none            ; expect: false

; object!
o: to object! [a: 1 b: a + 1]
probe o/b                       ; expect: 2

; no conversion: unknown targets and non-datatype targets pass the value through
probe to none! 5                ; expect: 5
probe to 5 "x"                  ; expect: "x"
