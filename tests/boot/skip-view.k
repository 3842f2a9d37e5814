; With K2_SKIP_VIEW the desktop module is not evaluated.
; env: K2_SKIP_VIEW=1
print native? :alert                       ; expect: true
