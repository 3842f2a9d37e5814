; The global environment after boot.
print system/version                       ; expect: 2.7.8.3.1
print mold system/product                  ; expect: Zare
print system/build                         ; expect: 1-Jan-2011/16:39:07-8:00
print mold system/core                     ; expect: 2.7.8
print system/script/title                  ; expect: Untitled
print mold system/options/home             ; expect: "./"
print system/options/quiet                 ; expect: false
print length? datatypes                    ; expect: 41
print mold first datatypes                 ; expect: none!
print mold last datatypes                  ; expect: struct!
; system/words is the global scope itself: each sees what the other sets
y-global: 6
print system/words/y-global                ; expect: 6
system/words/x-global: 5
print x-global                             ; expect: 5
print native? :forall                      ; expect: true
print native? :round                       ; expect: true
print native? :apply                       ; expect: true
print op? :add                             ; expect: true
print mold number!                         ; expect: integer!
print mold type? system/error              ; expect: object!
print system/error/comment                 ; expect: Must be kept in the same order as the C-code
print system/error/math/code               ; expect: 400
print mold system/error/script/cannot-use  ; expect: ["Cannot use" :arg1 "on" :arg2 "value"]
print mold reduce [newline tab space crlf] ; expect: [#"^/" #"^-" #" " "^M^/"]
print mold type? digit                     ; expect: bitset!
print mold face/size                       ; expect: 100x100
print mold system/standard/face/offset     ; expect: 0x0
print mold type? :error                    ; expect: object!
