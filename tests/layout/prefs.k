; Preferences are kept in ~/.kelvo/prefs.k, read back as plain values and
; put into the system object; code in the file is never run, and fields
; that are not preferences are left out.
home: join "/tmp/kelvo-prefs-" checksum form now/precise
set-env "HOME" home
p: load-prefs
print [p/user-name p/email p/smtp-host mold p/bookmarks]   ; expect: none none none []
prefs/user-name: "Ada" prefs/email: ada@example.org prefs/smtp-host: "mail.example.org"
prefs/bookmarks: [http://example.org/]
print find/match form save-prefs home                       ; expect: /.kelvo/prefs.k
prefs: none
p: load-prefs
print [p/user-name p/email p/smtp-host mold p/bookmarks]
; expect: Ada ada@example.org mail.example.org [http://example.org/]
print [system/user/name system/user/email system/schemes/default/host]
; expect: Ada ada@example.org mail.example.org
write ctx-prefs/prefs-file {user-name: (print "ran") email: x@y.org extra: 1 smtp-host: does [print "ran"]}
p: load-prefs
print [p/user-name p/email p/smtp-host find words-of p 'extra]   ; expect: none x@y.org none none
write ctx-prefs/prefs-file "]] [[ user-name:"
print mold field-value load-prefs 'user-name                    ; expect: none
delete-dir to-kelvo-file join home "/"
