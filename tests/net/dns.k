; read dns://: names to addresses through the system resolver.
print read dns://localhost
; expect: 127.0.0.1
; an address comes back as itself
print read dns://127.0.0.1
; expect: 127.0.0.1
; an empty name gives the local host name
print equal? read dns:// trim read %/proc/sys/kernel/hostname
; expect: true
; names that do not resolve, or carry trailing text, give none
print mold read dns://no-such-host.invalid
; expect: none
print mold read dns://localhost/x
; expect: none

; exists?: a name that resolves exists, one that does not (or that holds a
; NUL byte, which would cut the name short) does not
names: reduce [
    dns://localhost dns://127.0.0.1 dns://no-such-host.invalid to-url "dns://localhost^@.invalid"
]
found: copy []
foreach name names [append found exists? name]
print mold found
; expect: [true true false false]
print mold read to-url "dns://localhost^@.invalid"
; expect: none
; read/custom on a scheme without a custom read is the plain read
print read/custom dns://localhost [post "ignored"]
; expect: 127.0.0.1
