; The SMTP dialogue against a peer that refuses EHLO and AUTH PLAIN: HELO,
; AUTH LOGIN, dot-stuffing and line ends of the body, a refused recipient.
; fixture: net/mail_servers.py
port: open compose [
    scheme: 'esmtp host: "127.0.0.1" port-id: (to-integer get-env "SMTP_QUIRKS_PORT")
    user: "kel" pass: "s3cret"
]
insert port [a@example.org [b@example.org] "Hi^M^/.hidden^/bare^Mcr^/"]
; the third recipient is never tried after the second is refused
print mold attempt [insert port [a@example.org [c@example.org reject@example.org d@example.org] "x"]]
; expect: none
print port/__sock
; expect: -1
host: read dns://
; the greeting names this host
foreach line read/lines to-file rejoin [get-env "MAIL_DIR" "/quirks.log"] [
    either any [find/match line "EHLO " find/match line "HELO "] [
        print [copy/part line 4 (equal? skip line 5 host)]
    ] [print line]
]
; expect: EHLO true
; expect: HELO true
; expect: AUTH PLAIN AGtlbABzM2NyZXQ=
; expect: AUTH LOGIN
; expect: a2Vs
; expect: czNjcmV0
; expect: MAIL FROM:<a@example.org>
; expect: RCPT TO:<b@example.org>
; expect: DATA
; expect: | Hi
; expect: | ..hidden
; expect: | bare
; expect: | cr
; expect: | .
; expect: MAIL FROM:<a@example.org>
; expect: RCPT TO:<c@example.org>
; expect: RCPT TO:<reject@example.org>
; expect: QUIT
