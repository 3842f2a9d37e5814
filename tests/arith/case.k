; uppercase and lowercase make new strings and leave their argument alone.
s: "abc"
probe uppercase s                   ; expect: "ABC"
probe s                             ; expect: "abc"
probe lowercase "MiXeD 123"         ; expect: "mixed 123"
probe uppercase next "abc"          ; expect: "BC"
probe uppercase/part "abcd" 2       ; expect: "ABcd"
probe uppercase/part "abcd" 10      ; expect: "ABCD"
probe uppercase/part "abcd" -1      ; expect: "abcd"
probe uppercase/part "abcd" "xyz"   ; expect: "ABCd"
probe uppercase/part "abcd" none    ; expect: "abcd"
probe uppercase #"a"                ; expect: #"A"
probe lowercase #"Q"                ; expect: #"q"
probe uppercase %file.txt           ; expect: %file.txt
probe uppercase 5                   ; expect: 5
; bytes above 127 are not letters
probe lowercase "ÄB"                ; expect: "Äb"
probe uppercase ""                  ; expect: ""
