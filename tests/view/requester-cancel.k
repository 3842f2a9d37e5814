; An empty K2_VIEW_ANSWER is a cancelled dialog.
; env: K2_VIEW_ANSWER=
print mold request-file                  ; expect: none
print mold request-file/only             ; expect: none
parms: reduce ["t" "b" %. [] [] [] false false]
print local-request-file parms           ; expect: false
print mold third parms                   ; expect: %.
