; The internet protocols module: its words, the URL parser, header dates and
; header parsing, the trace, and the schemes under their default ports.
print [value? 'net-error value? 'net-utils value? 'Root-Protocol value? 'send]
; expect: true true true true
foreach word [confirm net-log net-install URL-Parser export to-idate parse-header] [
    prin [in net-utils word ""]
]
print ""
; expect: confirm net-log net-install URL-Parser export to-idate parse-header 
foreach scheme [finger whois daytime smtp esmtp pop imap http ftp nntp https] [
    prin [select select system/schemes scheme 'port-id ""]
]
print ""
; expect: 79 43 13 25 25 110 143 80 21 119 443 
foreach scheme [smtps pops imaps ftps] [
    prin [select select system/schemes scheme 'port-id ""]
]
print ""
; expect: 465 995 993 990 

; parse-url: scheme, decoded user and password (the last "@" ends them),
; host, port, the path relative to the root, and the target
port: make system/standard/port []
foreach url [
    ftp://u:p%40ss@h:2121/pub/a%20b.txt
    http://example.org
    "http://[::1]:8080/a/"
    pop://kel@mail.example.org/
    imap://h/INBOX
    "mailto-no-scheme"
] [
    print mold either net-utils/URL-Parser/parse-url port url [
        reduce [port/scheme port/user port/pass port/host port/port-id port/path port/target]
    ] ["no scheme"]
]
; expect: [ftp "u" "p@ss" "h" 2121 "pub/" "a b.txt"]
; expect: [http none none "example.org" none none none]
; expect: [http none none "::1" 8080 "a/" none]
; expect: [pop "kel" none "mail.example.org" none none none]
; expect: [imap none none "h" none none "INBOX"]
; expect: "no scheme"

print net-utils/to-idate 13-Dec-2026/22:34:06+1:00
; expect: Sun, 13 Dec 2026 22:34:06 +0100
print net-utils/to-idate 3-Jan-2026/7:05-4:30
; expect: Sat, 03 Jan 2026 07:05:00 -0430

h: net-utils/parse-header none "Subject: hi there^M^/X-Long: a^M^/ b^M^/From: me@x^M^/^M^/Body: no"
print mold reduce [h/Subject h/X-Long h/From select h 'Body]
; expect: ["hi there" "a b" "me@x" none]

; the trace masks passwords and writes one line per call, only when asked
net-utils/net-log "USER kel"
net-watch: true
net-utils/net-log "USER kel"
net-utils/net-log "PASS s3cret"
net-utils/net-log "AUTH PLAIN AGtlbABzM2NyZXQ="
net-utils/net-log "line^M^/PASS x"
net-watch: false
; expect: Net-log: USER kel
; expect: Net-log: PASS ****
; expect: Net-log: AUTH ****
; expect: Net-log: line  PASS x

print mold net-utils/socks4-request 127.0.0.1 8080 "me"
; expect: #{04011F907F0000016D6500}
print mold net-utils/proxy-request "h^/x" 80 none none
; expect: "CONNECT h x:80 HTTP/1.0^M^/^M^/"
print net-utils/confirm "250 ok" [250 251]
; expect: 250 ok
print tuple? system/network/host-address
; expect: true

; Installing the handlers leaves the words of the core library alone.
print native? :query                            ; expect: true
print native? :wait                             ; expect: true
