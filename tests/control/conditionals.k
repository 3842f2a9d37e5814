; if/either/unless, any/all, case, switch.
print if 0 [1]                              ; expect: 1
print mold if none [1]                      ; expect: none
print mold if false [1]                     ; expect: none
print either "" [1] [2]                     ; expect: 1
print unless false [3]                      ; expect: 3
print mold all []                           ; expect: none
print mold any []                           ; expect: none
print all [1 2 3]                           ; expect: 3
print any [none false 5]                    ; expect: 5
print mold all [1 none 3]                   ; expect: none
print mold all 7                            ; expect: 7
print case [false [1] true [2] true [3]]    ; expect: 2
print case/all [false [1] true [2] true [3]]  ; expect: 3
print case [true]                           ; expect: true
print mold case [false 1]                   ; expect: none
print mold case [true 'a]                   ; expect: a
print switch 'b [a [1] b [2]]               ; expect: 2
print mold switch 3 [1 [a] 2 [b]]           ; expect: none
print switch/default 3 [1 [a]] [5]          ; expect: 5
print switch type? 1 [integer! ["int"]]     ; expect: int
print switch type? 1 [integer ["int"]]      ; expect: int
; a datatype matches a word of its name with or without the final !, in
; any case, and no other word
print switch type? 1x2 [integer! [1] PAIR! [2]]            ; expect: 2
print switch type? "s" [str [1] String [2]]                ; expect: 2
print switch type? 1.5 [decimal!! [1] decima [2] DECIMAL [3]] ; expect: 3
print mold switch type? [] [paren! [1] block!! [2] lock [3]] ; expect: none
print switch 2 [1 2 [12] 3 [3]]             ; expect: 12
print mold switch 1 [1]                     ; expect: none
