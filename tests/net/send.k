; send: a message with a subject and an attachment, through the mail port to
; a real SMTP server, which parses it as MIME.
; fixture: net/mail_servers.py
mail-dir: get-env "MAIL_DIR"
system/schemes/default/host: "127.0.0.1"
system/schemes/esmtp/port-id: to-integer get-env "SMTP_PORT"
system/user/email: sender@example.org
write %send-attachment.txt "attached text"
send/subject/attach friend@example.org "Hello there^/Second line" "Greetings" %send-attachment.txt
delete %send-attachment.txt
foreach line read/lines to-file rejoin [mail-dir "/mail-1.txt"] [print line]
; expect: From: sender@example.org
; expect: To: friend@example.org
; expect: Subject: Greetings
; expect: multipart multipart/mixed
; expect: part text/plain: Hello there
; expect: Second line
; expect: part application/octet-stream name=send-attachment.txt: attached text

; without /only, each address gets its own message, all over one connection
send [a@example.org b@example.org] "Plain body"
foreach line read/lines to-file rejoin [mail-dir "/smtp.log"] [print line]
; expect: 1 EHLO
; expect: 1 MAIL <sender@example.org>
; expect: 1 RCPT <friend@example.org>
; expect: 1 DATA mail-1
; expect: 1 QUIT
; expect: 2 EHLO
; expect: 2 MAIL <sender@example.org>
; expect: 2 RCPT <a@example.org>
; expect: 2 DATA mail-2
; expect: 2 MAIL <sender@example.org>
; expect: 2 RCPT <b@example.org>
; expect: 2 DATA mail-3
; expect: 2 QUIT
foreach line read/lines to-file rejoin [mail-dir "/mail-3.txt"] [print line]
; expect: From: sender@example.org
; expect: To: b@example.org
; expect: Subject: Plain body
; expect: part text/plain: Plain body

; a subject cannot add header lines of its own
send/subject c@example.org "x" "Hi^/Bcc: victim@example.org"
foreach line read/lines to-file rejoin [mail-dir "/mail-4.txt"] [print line]
; expect: From: sender@example.org
; expect: To: c@example.org
; expect: Subject: Hi Bcc: victim@example.org
; expect: part text/plain: x
