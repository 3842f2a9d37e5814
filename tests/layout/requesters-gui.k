KELVO [Title: "Requesters"]
; Each requester made of faces answers what the driver clicks or types;
; Escape and the close box answer none (false for confirm).
; display: xvfb
; driver: requesters-gui.sh
if exists? %req-dir/ [delete-dir %req-dir/]
make-dir/deep %req-dir/alpha/
make-dir/deep %req-dir/beta/
print ["request:" mold request ["Save changes?" "Save" "Discard" "Cancel"]]
print ["escape:" mold request "Go on?"]
print ["confirm:" mold confirm "Sure?"]
print ["confirm escape:" mold confirm "Really?"]
print ["notify:" mold notify "Saved"]
print ["text:" mold request-text/title "Name?"]
print ["pass:" mold request-pass/user "bob"]
print ["list:" mold request-list "Pick" ["one" "two" "three"]]
print ["date:" mold request-date/date 15-Mar-2026]
print ["colour:" mold request-color]
print ["dir:" mold find/tail form request-dir/dir %req-dir/ "req-dir"]
print ["timeout:" mold request/timeout "Nobody answers" 1]
print ["closed:" mold request-text/default "unchanged"]
delete-dir %req-dir/
; expect: request: false
; expect: escape: none
; expect: confirm: true
; expect: confirm escape: false
; expect: notify: none
; expect: text: "Ada"
; expect: pass: ["bob" "secret"]
; expect: list: "two"
; expect: date: 6-Apr-2026
; expect: colour: 255.0.0
; expect: dir: "/beta/"
; expect: timeout: none
; expect: closed: none
