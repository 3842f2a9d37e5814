; With K2_SKIP_VIEW the desktop module is not evaluated: its helpers are
; missing and the natives it would have been followed by stay as they were.
; env: K2_SKIP_VIEW=1
print value? 'within?                      ; expect: false
print native? :alert                       ; expect: true
