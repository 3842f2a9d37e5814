; parse-xml reads a document into [document none content], each element a
; block of its name, its attributes (or none) and its content (or none).
doc: {<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE note>
<!-- a comment, passed over -->
<note id="7" lang='en'>
  <to>Ann &amp; Bob</to>
  <body>Hi &lt;there&gt; &#65;&#x42;<b>bold</b> tail</body>
  <empty/>
  <code><![CDATA[if a < b then <x>]]></code>
</note>}
probe parse-xml doc
; expect: [document none [["note" ["id" "7" "lang" "en"] [["to" none ["Ann & Bob"]] ["body" none ["Hi <there> AB" ["b" none ["bold"]] " tail"]] ["empty" none none] ["code" none ["if a < b then <x>"]]]]]]

; what cannot be read as markup gives none
probe parse-xml ""                                  ; expect: none
probe parse-xml "just text"                         ; expect: none
; unclosed elements end with the document; stray end tags are passed over
probe parse-xml "<a><b>text"                        ; expect: [document none [["a" none [["b" none ["text"]]]]]]
probe parse-xml "<a>x</b>y</a>"                     ; expect: [document none [["a" none ["x" "y"]]]]
; an end tag closes the elements opened inside its element
probe parse-xml "<a><b><c></a>z"                    ; expect: [document none [["a" none [["b" none [["c" none none]]]]] "z"]]
; unknown entities stay as written; nothing expands into more text
probe parse-xml {<a>&foo; &lt &#999;</a>}          ; expect: [document none [["a" none ["&foo; &lt &#999;"]]]]
; a million nested elements end at once with none, without exhausting the stack
deep: make string! 3000000
loop 1000000 [append deep "<a>"]
probe parse-xml deep                                ; expect: none
; a deep but reasonable document still reads
ok: copy ""
loop 100 [append ok "<a>"]
print length? third parse-xml ok                    ; expect: 1
