; Text checks, markup builders and CGI decoding.
print [utf? "plain" utf? as-string #{C3A9} utf? as-string #{C3} utf? as-string #{E282AC} utf? as-string #{FF}]
; expect: true true false true false
print [latin1? "café" latin1? as-string #{8A}]    ; expect: true false

probe build-tag [a href "x.html" target "_top"]    ; expect: <a href="x.html" target="_top">
probe build-tag [img src %pic.png alt "" /]        ; expect: <img src="pic.png" alt="" />
probe build-tag [input checked]                    ; expect: <input checked>

; only the tags are evaluated; an error shows in place of its tag
x: 5
probe build-markup "x=<%x%>, sum=<% 1 + 2 %>"      ; expect: "x=5, sum=3"
probe build-markup "a<% 1 / 0 %>b"                 ; expect: "a***ERROR zero-divide in: 1 / 0b"
probe build-markup/quiet "a<% 1 / 0 %>b"           ; expect: "ab"
probe build-markup "open <% 1 + 1"                 ; expect: "open <% 1 + 1"
probe build-markup "<% %>"                         ; expect: ""

probe decode-cgi "name=Ann+Lee&note=a%26b&x="      ; expect: [name: "Ann Lee" note: "a&b" x: ""]
probe decode-cgi "a=1&a=2&a=3"                     ; expect: [a: ["1" "2" "3"]]
probe decode-cgi ""                                ; expect: []
