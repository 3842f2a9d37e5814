; Equality: case-significant text, 1 = 1.0 unless strict, words ignore case.
print equal? "abc" "ABC"            ; expect: false
print equal? "abc" "abc"            ; expect: true
print equal? next "xabc" "abc"      ; expect: true
print equal? 'abc 'ABC              ; expect: true
print equal? 'abc first [abc:]      ; expect: false
print equal? 1 1.0                  ; expect: true
print strict-equal? 1 1.0           ; expect: false
print strict-equal? 1 1             ; expect: true
print equal? [1 "a"] [1.0 "a"]      ; expect: true
print strict-equal? [1 "a"] [1.0 "a"]   ; expect: false
print equal? [1 [2 3]] [1 [2 3]]    ; expect: true
print equal? [1 [2 3]] [1 [2]]      ; expect: false
print equal? #"a" #"A"              ; expect: false
print equal? 1.2.3 1.2.3            ; expect: true
print equal? 1.2.3 1.2.3.0          ; expect: false
print equal? 1x2 1x2                ; expect: true
print equal? 1:00 1:00:00           ; expect: true
print equal? 1-Jan-2000/10:00+2:00 1-Jan-2000/8:00  ; expect: true
print equal? $1 1                   ; expect: false
print equal? %a "a"                 ; expect: false
print equal? none none              ; expect: true
print equal? integer! integer!      ; expect: true
print equal? 0.1 + 0.2 0.3          ; expect: false
print not-equal? 1 2                ; expect: true
print strict-not-equal? 1 1.0       ; expect: true
; objects compare by identity
o: make object! [a: 1]
print equal? o o                    ; expect: true
print equal? o make object! [a: 1]  ; expect: false

; same?: one series at one position; otherwise strict equality
s: "abc"
print same? "abc" "abc"             ; expect: false
print same? s s                     ; expect: true
print same? next s s                ; expect: false
print same? next s next s           ; expect: true
print same? 1 1                     ; expect: true
print same? 1 1.0                   ; expect: false

; a block that holds itself is compared without running out of stack
b: copy [] insert/only b b
c: copy [] insert/only c c
print equal? b b                    ; expect: true
e: disarm try [equal? b c] print e/id   ; expect: stack-overflow
