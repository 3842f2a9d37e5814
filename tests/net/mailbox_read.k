; read of pop: and imap: mailboxes.
; fixture: net/mail_servers.py
pop: func [userinfo] [to-url rejoin ["pop://" userinfo "127.0.0.1:" get-env "POP_PORT"]]
imap: func [userinfo path] [
    to-url rejoin ["imap://" userinfo "127.0.0.1:" get-env "IMAP_PORT" path]
]

; line ends written out, so each message prints on one line
show: func [text /local out] [
    out: copy ""
    foreach c text [
        append out either c = #"^/" ["\n"] [either c = #"^M" ["\r"] [c]]
    ]
    out
]

; POP: one string per message, lines joined with LF, dot-stuffing undone
box: read pop "kel:s3cret@"
print length? box
; expect: 3
foreach message box [print show message]
; expect: Subject: one\n\nfirst body
; expect: Subject: two\n\n.x starts with a dot\nlast
; expect: Subject: three\n\nthird
; no user, or a wrong password
print [mold read pop "" mold read pop "kel:wrong@"]
; expect: none none

; IMAP: the messages exactly as sent (CR LF kept); a 0-byte literal is skipped
box: read imap "kel:s3cret@" ""
print length? box
; expect: 3
print show first box
; expect: Subject: one\r\n\r\nfirst body\r\n
read imap "kel:s3cret@" "/Archive"
print mold read imap "" ""
; expect: none
print mold read imap "kel:wrong@" ""
; expect: none
foreach line read/lines to-file rejoin [get-env "MAIL_DIR" "/imap.log"] [print line]
; expect: SELECT "INBOX"
; expect: SELECT "Archive"

; a user name that decodes to a line break is refused before connecting
print mold read pop "kel%0D%0ASTAT:s3cret@"
; expect: none
