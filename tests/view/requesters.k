; The requesters answer from K2_VIEW_ANSWER in tests: paths separated by '|',
; empty for a cancelled dialog; alert then returns at once.
; env: K2_VIEW_ANSWER=/tmp/k/one.txt|/tmp/k/two.txt
print mold request-file                          ; expect: [%/tmp/k/one.txt %/tmp/k/two.txt]
print mold request-file/only/filter "*.txt"      ; expect: %/tmp/k/one.txt
print mold alert "hello"                         ; expect: none
parms: reduce ["Pick" "OK" %. [] ["Text"] ["*.txt"] true false]
print local-request-file parms                   ; expect: true
print mold copy/part skip parms 2 2              ; expect: [%/tmp/k/ [%/tmp/k/one.txt %/tmp/k/two.txt]]
print local-request-file ["too" "short" %.]      ; expect: false
f: make object! [text: "x"]
print [get-face f set-face f "abc" f/text]       ; expect: x abc abc
print [get-face 12 set-face 12 "v"]              ; expect: none v
