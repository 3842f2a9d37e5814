; open, port?, insert on plain objects, and wait's arguments.
system/schemes/default/host: "mail.example.org"
p: open [scheme: 'esmtp]
print mold reduce [p/scheme p/host p/port-id p/user p/pass p/__sock port? p]
; expect: [esmtp "mail.example.org" 25 none none -1 true]
system/schemes/default/host: none
system/network/smtp: 'relay
p: open [scheme: 'SMTP port-id: 2525 user: "kel" pass: ""]
print mold reduce [p/scheme p/host p/port-id p/user p/pass]
; expect: [SMTP "relay" 2525 "kel" none]
; the scheme set-word at the end of the spec has no value and does not count
print mold words-of open [host: "h" scheme:]
; expect: [feel spec state data]
plain: open %file.txt
print [port? plain port? none port? make object! [__port: "yes"]]
; expect: false false false
print same? plain insert plain "data"
; expect: true
print mold close plain
; expect: none

; wait returns none at once for values that ask for no waiting
foreach value reduce [0 -1 [1] none 0:00 -0.5 make object! []] [prin [mold wait value ""]]
print ""
; expect: none none none none none none none 
