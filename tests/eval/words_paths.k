; Words, set-words, get-words, lit-words, parens and infix order.
x: 10
print x                          ; expect: 10
print mold 'a                    ; expect: a
print mold first ['a]            ; expect: 'a
print native? :print             ; expect: true
print 1 + 2 * 3                  ; expect: 9
print 2 * 3 + 1                  ; expect: 7
print negate 2 + 3               ; expect: -5
print 1 + negate 2               ; expect: -1
print (1 + 1) * 2                ; expect: 4
print 2 add 3                    ; expect: 5
print mold do []                 ; expect: unset
print mold do next [1 2]         ; expect: 2
print get 'zzz-undefined         ; expect: none
print value? 'zzz-undefined      ; expect: false

; Paths over objects, blocks, strings, files, tuples, pairs, dates, times.
o: make object! [a: 1 b: make object! [c: 2]]
print o/b/c                      ; expect: 2
o/d: 4
print o/d                        ; expect: 4
b: [a 1 b 2]
print b/b                        ; expect: 2
print mold :b/c                  ; expect: [a 1 b 2]
b/c: 3
print mold b                     ; expect: [a 1 b 2 c 3]
s: "abc"
print mold s/2                   ; expect: #"b"
s/2: #"x"
print s                          ; expect: axc
f: %dir
print mold f/file.txt            ; expect: %dir/file.txt
f: %dir/
print mold f/file.txt            ; expect: %dir/file.txt
t: 1.2.3
print t/2                        ; expect: 2
t/2: 9
print t                          ; expect: 1.9.3
p: 1x2
p/x: 5
print p                          ; expect: 5x2
d: 1-Jan-2000
print d/weekday                  ; expect: 6
print d/yearday                  ; expect: 1
d/month: 2
print d                          ; expect: 1-Feb-2000
tm: 1:02:03
print tm/minute                  ; expect: 2
n: 2
print b/:n                       ; expect: 1
