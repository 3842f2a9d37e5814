; The mail clients over TLS (pops, imaps, smtps) against servers whose
; certificate comes from a throwaway CA that SSL_CERT_FILE names; servers
; with a certificate from an unknown CA, or for another host name, are
; refused as unreachable ones are.
; fixture: net/mail_servers.py tls
; env: K2_NET_TIMEOUT_MS=3000
mail-dir: get-env "MAIL_DIR"
server: func [scheme name userinfo path] [
    to-url rejoin [scheme "://" userinfo "@127.0.0.1:" get-env name path]
]

; reading mailboxes: the same messages as over plain POP and IMAP
box: read server "pops" "POPS_PORT" "kel:s3cret" ""
print [length? box (equal? box read server "pop" "POP_PORT" "kel:s3cret" "")]
; expect: 3 true
box: read server "imaps" "IMAPS_PORT" "kel:s3cret" "/Archive"
print [length? box (equal? box read server "imap" "IMAP_PORT" "kel:s3cret" "")]
; expect: 3 true
; the certificate also names localhost, which goes out as SNI
print length? read to-url rejoin ["pops://kel:s3cret@localhost:" get-env "POPS_PORT"]
; expect: 3
; a wrong password over TLS is still a refused login
print mold read server "imaps" "IMAPS_PORT" "kel:wrong" ""
; expect: none

; the mail port with scheme smtps: two messages over one TLS connection
port: open compose [
    scheme: 'smtps host: "127.0.0.1" port-id: (to-integer get-env "SMTPS_PORT")
    user: "kel" pass: "s3cret"
]
insert port [a@example.org b@example.org "Subject: first^/^/one"]
insert port [a@example.org c@example.org "Subject: second^/^/two"]
close port
; send through an smtps URL
system/user/email: sender@example.org
send/via d@example.org "Over TLS" to-url rejoin ["smtps://kel:s3cret@127.0.0.1:" get-env "SMTPS_PORT"]
foreach line read/lines to-file rejoin [mail-dir "/smtps.log"] [print line]
; expect: 1 EHLO
; expect: 1 MAIL <a@example.org>
; expect: 1 RCPT <b@example.org>
; expect: 1 DATA smtps-mail-1
; expect: 1 MAIL <a@example.org>
; expect: 1 RCPT <c@example.org>
; expect: 1 DATA smtps-mail-2
; expect: 1 QUIT
; expect: 2 EHLO
; expect: 2 MAIL <sender@example.org>
; expect: 2 RCPT <d@example.org>
; expect: 2 DATA smtps-mail-3
; expect: 2 QUIT
foreach line read/lines to-file rejoin [mail-dir "/smtps-mail-3.txt"] [print line]
; expect: From: sender@example.org
; expect: To: d@example.org
; expect: Subject: Over TLS
; expect: part text/plain: Over TLS

; send/via a scheme word takes the scheme's defaults; a target that is no
; mail server is an error before anything is sent
system/schemes/default/host: "127.0.0.1"
system/schemes/smtps/port-id: to-integer get-env "SMTPS_PORT"
send/via e@example.org "By scheme" 'smtps
print last read/lines to-file rejoin [mail-dir "/smtps.log"]
; expect: 3 QUIT
e: disarm try [send/via e@example.org "x" http://127.0.0.1/]
print [e/id e/arg2]
; expect: protocol Not a mail server: http://127.0.0.1/
system/schemes/default/host: none

; refused certificates: reads give none, the mail port and send fail as for
; a server that cannot be reached, and no SMTP command reaches the server
foreach kind ["_UNKNOWN_CA" "_WRONG_NAME"] [
    pops: read server "pops" join "POPS" [kind "_PORT"] "kel:s3cret" ""
    imaps: read server "imaps" join "IMAPS" [kind "_PORT"] "kel:s3cret" ""
    smtps: to-url rejoin ["smtps://kel:s3cret@127.0.0.1:" get-env join "SMTPS" [kind "_PORT"]]
    e: disarm try [send/via x@example.org "secret" smtps]
    print [kind mold pops mold imaps e/type e/id e/arg1]
]
; expect: _UNKNOWN_CA none none access cannot-open 127.0.0.1
; expect: _WRONG_NAME none none access cannot-open 127.0.0.1
print exists? to-file rejoin [mail-dir "/refused.log"]
; expect: false

; a plain server behind a TLS URL: the handshake fails, nothing is sent
; in the clear
print mold read server "pops" "POP_PORT" "kel:s3cret" ""
; expect: none
e: disarm try [send/via x@example.org "secret" to-url rejoin ["smtps://127.0.0.1:" get-env "SMTP_PORT"]]
print [e/id exists? to-file rejoin [mail-dir "/smtp.log"]]
; expect: cannot-open false

; CURL_CA_BUNDLE, when set, is the store used, as for HTTPS: here one
; without the servers' CA
set-env "CURL_CA_BUNDLE" rejoin [mail-dir "/unknown-ca.pem"]
print mold read server "pops" "POPS_PORT" "kel:s3cret" ""
; expect: none
