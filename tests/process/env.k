; The environment: values are strings, unset variables none.
; env: KELVO_TEST_FROM_RUNNER=hello there
print get-env "KELVO_TEST_FROM_RUNNER"
; expect: hello there
print get-env 'KELVO_TEST_FROM_RUNNER
; expect: hello there
print none? get-env "KELVO_TEST_NO_SUCH_VARIABLE"
; expect: true
; the name is the formed argument, so none names the variable "none"
; env: none=named none
print get-env none
; expect: named none
print string? get-env "PATH"
; expect: true

; set-env forms both of its arguments
foreach value reduce ["1" none 42 [a "b"] ""] [
    print none? set-env "KELVO_TEST_X" :value
    print mold get-env "KELVO_TEST_X"
]
; expect: true
; expect: "1"
; expect: true
; expect: "none"
; expect: true
; expect: "42"
; expect: true
; expect: "a b"
; expect: true
; expect: ""

; names the host refuses are ignored; a zero byte does not cut a name short
print none? set-env "A=B" "x"
; expect: true
print none? get-env ""
; expect: true
set-env "KELVO_TEST_Y^@Z" "set"
print mold reduce [get-env "KELVO_TEST_Y" get-env "PATH^@KELVO"]
; expect: [none none]

print mold list-env
; expect: []
