KELVO [Title: "Emailer test"]
; The mail composer: the driver writes a message body and presses Send; the
; message reaches the SMTP server with the To and Subject the window showed.
; A word without an @ in the To field is left out.
; fixture: net/mail_servers.py
; display: xvfb
; driver: emailer-gui.sh
system/schemes/default/host: "127.0.0.1"
system/schemes/esmtp/port-id: to-integer get-env "SMTP_PORT"
system/user/email: sender@example.org
emailer/to/subject "friend@example.org, nobody" "Greetings"
foreach line read/lines to-file rejoin [get-env "MAIL_DIR" "/mail-1.txt"] [print line]
; expect: From: sender@example.org
; expect: To: friend@example.org
; expect: Subject: Greetings
; expect: part text/plain: Hello from the composer
