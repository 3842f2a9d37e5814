; words-of, values-of, body-of, spec-of, type?, bound? and alias.
;
; A running system may define the four reflectors again as script functions;
; a set-word names a fresh `native` after the built-in row of the same name,
; so this object holds the built-in ones whatever the modules define.
builtin: make object! [
    words-of: native [value]
    values-of: native [value]
    body-of: native [value]
    spec-of: native [value]
]
words-of: :builtin/words-of
values-of: :builtin/values-of
body-of: :builtin/body-of
spec-of: :builtin/spec-of

o: make object! [a: 1 b: 2]
probe words-of o                ; expect: [a b]
w: first words-of o
probe get :w                    ; expect: none
probe values-of o               ; expect: [1 2]
probe body-of o                 ; expect: [a: 1 b: 2]
probe spec-of o                 ; expect: []

f: func [x /y] [x]
probe words-of :f               ; expect: [x /y]
probe spec-of :f                ; expect: [x /y]
probe same? spec-of :f words-of :f ; expect: true
probe body-of :f                ; expect: [x]
probe spec-of :print            ; expect: []
probe body-of :print            ; expect: []
probe words-of :print           ; expect: []
probe values-of 5               ; expect: []

probe type? o                   ; expect: object!
probe type? make object! [__port: true] ; expect: port!
probe type? make object! [__port: 1]    ; expect: object!
probe type?/word 1              ; expect: integer!
probe type? :print              ; expect: native!
probe type? first [a:]          ; expect: set-word!

probe bound? 'x                 ; expect: true
probe alias 'x "y"              ; expect: x
