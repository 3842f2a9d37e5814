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
