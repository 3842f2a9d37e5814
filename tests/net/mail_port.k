; The mail port: several messages over one SMTP connection, QUIT on close.
; fixture: net/mail_servers.py
mail-log: func [name] [read/lines to-file rejoin [get-env "MAIL_DIR" "/" name]]
port: open compose [
    scheme: 'esmtp host: "127.0.0.1" port-id: (to-integer get-env "SMTP_PORT")
    user: "kel" pass: "s3cret"
]
print [port? port port/__sock]
; expect: true -1
insert port [a@example.org [b@example.org "c@example.org" 12 %d@example.org] "Subject: first^/^/one"]
insert port [a@example.org e@example.org "Subject: second^/^/two"]
close port
print port/__sock
; expect: -1
foreach line mail-log %smtp.log [print line]
; expect: 1 EHLO
; expect: 1 MAIL <a@example.org>
; expect: 1 RCPT <b@example.org>
; expect: 1 RCPT <c@example.org>
; expect: 1 RCPT <d@example.org>
; expect: 1 DATA mail-1
; expect: 1 MAIL <a@example.org>
; expect: 1 RCPT <e@example.org>
; expect: 1 DATA mail-2
; expect: 1 QUIT
foreach line mail-log %mail-2.txt [print line]
; expect: Subject: second
; expect: part text/plain: two

; a message that is not a block of three values; a server that cannot be
; reached (the error names the host)
e: disarm try [insert port [a b]]
print [e/type e/id e/arg1]
; expect: script invalid-arg smtp message
dead: open [scheme: 'smtp host: "127.0.0.1" port-id: 1]
e: disarm try [insert dead [a@example.org b@example.org "x"]]
print [e/type e/id e/arg1 dead/__sock]
; expect: access cannot-open 127.0.0.1 -1

; a sender or recipient holding a line break is refused: it would add an
; SMTP command of its own
e: disarm try [insert port ["a@example.org^M^/RCPT TO:<x@evil.org>" b@example.org "x"]]
print [e/id port/__sock]
; expect: cannot-open -1
close port
print last mail-log %smtp.log
; expect: 2 QUIT
