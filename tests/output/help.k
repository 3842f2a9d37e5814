; help describes a word from what it holds.
; The built-in help (a running system's word help is the library's fuller
; one; a set-word names a fresh native after the built-in row of the same name).
builtin: make object! [help: native ['word]]
builtin/help print
; expect: USAGE:
; expect: 	print value
; expect: DESCRIPTION:
; expect: 	print is a native value.
builtin/help mold
; expect: USAGE:
; expect: 	mold value /only /all /flat
; expect: DESCRIPTION:
; expect: 	mold is a native value.
x: 5
builtin/help x
; expect: x is a integer! value: 5
builtin/help none
; expect: none is a none! value: none
builtin/help integer!
; expect: integer! is a integer! value: integer!
f: func [a] [a]
builtin/help f
; expect: f is a function value.
builtin/help no-such-word-anywhere
; expect: no-such-word-anywhere: undefined
builtin/help "x"
; expect: "x"
builtin/help 12
; expect: 12
print none? builtin/help x
; expect: x is a integer! value: 5
; expect: true
; with nothing after it, help explains itself
builtin/help
; expect: KELVO 2 clone -- help
; expect:   help word        show information about a word
; expect:   help             this message
; expect:   Type  help print  to try it.
