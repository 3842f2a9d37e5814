KELVO [Title: "Header test" Version: 1.0.0]
; The running script's header is recorded in system/script.
print system/script/title              ; expect: Header test
print mold system/script/header        ; expect: [Title: "Header test" Version: 1.0.0]
print mold system/options/args         ; expect: []
print mold system/script/path          ; expect: %./
