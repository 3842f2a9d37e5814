; The library's series, function and object helpers.
probe move [a b c d] 2                         ; expect: [b c a d]
probe move/part [a b c d] 2 2                  ; expect: [c d a b]
probe head move/to next [a b c d] 1            ; expect: [b a c d]
b: [a b]
print [alter b 'a mold b alter b 'z mold b]    ; expect: false [b] true [b z]
probe swap [1 2] [3 4]                         ; expect: [3 2]

f: funct [x] [y: x + 1 z: [w: 2] y * 2]
probe third :f                                 ; expect: [x /local y z w]
probe f 1                                      ; expect: 4
probe value? 'y                                ; expect: false
g: to-function [[a b] [a - b]]
probe g 5 2                                    ; expect: 3
print [closure? :g closure? 5]                 ; expect: true false
c: closure [n] [n * n]
probe c 3                                      ; expect: 9
e: disarm try [to-function 5]
print e/id                                     ; expect: invalid-arg

target: make object! [a: 1 b: 2]
resolve target make object! [a: 10 c: 30]
print [target/a target/b select target 'c]     ; expect: 10 2 none
resolve/only target make object! [a: 5 b: 6] [b]
print [target/a target/b]                      ; expect: 10 6

print same? system/words bind? print           ; expect: true
probe bind? no-such-word-anywhere              ; expect: none
probe to-relative-file clean-path %sub/x.k     ; expect: %sub/x.k
probe to-relative-file %/elsewhere/x.k         ; expect: %/elsewhere/x.k

; the user settings round trip through a file
set-user-name "Ann"
system/user/email: ann@example.com
write-user/to %user.tmp
system/user/name: system/user/email: none
do %user.tmp
delete %user.tmp
print [system/user/name system/user/email]     ; expect: Ann ann@example.com

; functions and objects made by the library see the global words, never the
; frames of the definitions that made them
body: 5 blk: 6 spec: 7 locals: 8
f1: has [x] [body]
f2: function [] [] [spec]
f3: funct [] [locals]
f4: closure [] [body]
o: context [g: does [blk]]
print [f1 f2 f3 f4 o/g]                        ; expect: 5 7 8 5 6
