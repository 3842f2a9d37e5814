; append, join, rejoin, reform, probe and charset as a running system has them.

; append puts the value in as insert would at the tail, and answers the head
probe append "x" [a b]                 ; expect: "xab"
probe append next [1 2] [3 4]          ; expect: [1 2 3 4]
probe append/only [1] [2 3]            ; expect: [1 [2 3]]
probe append #{01} "A"                 ; expect: #{0141}
probe append %dir/ 'file               ; expect: %dir/file

; join copies a series (or forms any other value) and appends the second
; value, reducing it when it is a block
a: "abc"
probe join a "def"                     ; expect: "abcdef"
probe a                                ; expect: "abc"
probe join "n=" [1 + 1 "!"]            ; expect: "n=2!"
probe join [a] [1 + 1]                 ; expect: [a 2]
probe join 1 2                         ; expect: "12"
probe join next [x y] 'z               ; expect: [y z]

; rejoin reduces, then appends the rest to a copy of the first value
probe rejoin ["a" 1 + 1 "b"]           ; expect: "a2b"
probe rejoin [[a] 'b [c d]]            ; expect: [a b [c d]]
probe rejoin [1 2]                     ; expect: "12"
probe rejoin [%dir/ "f.txt"]           ; expect: %dir/f.txt
probe rejoin []                        ; expect: []
probe reform ["a" 1 + 1]               ; expect: "a 2"
probe reform 5                         ; expect: "5"

; probe prints the molded value and hands it back unchanged
b: next [1 2]
print same? b probe b                  ; expect: [2]
; expect: true

; charset makes a bitset
c: charset "ab"
print [parse "ab" [some c] parse "z" [c]]   ; expect: true false
c: charset [#"x" "yz"]
print parse "xyz" [some c]             ; expect: true
