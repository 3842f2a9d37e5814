; help describes a word from what it holds.
help print
; expect: USAGE:
; expect: 	print value
; expect: DESCRIPTION:
; expect: 	print is a native value.
help mold
; expect: USAGE:
; expect: 	mold value /only /all /flat
; expect: DESCRIPTION:
; expect: 	mold is a native value.
x: 5
help x
; expect: x is a integer! value: 5
help none
; expect: none is a none! value: none
help integer!
; expect: integer! is a integer! value: integer!
f: func [a] [a]
help f
; expect: f is a function value.
help no-such-word-anywhere
; expect: no-such-word-anywhere: undefined
help "x"
; expect: "x"
help 12
; expect: 12
print none? help x
; expect: x is a integer! value: 5
; expect: true
; with nothing after it, help explains itself
help
; expect: KELVO 2 clone -- help
; expect:   help word        show information about a word
; expect:   help             this message
; expect:   Type  help print  to try it.
