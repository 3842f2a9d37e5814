; parse/all with a char, string or binary as rules splits text.

print mold parse/all "a,,b," ","
; expect: ["a" "" "b" ""]
print mold parse/all "a,b" #","
; expect: ["a" "b"]
print mold parse/all "abc" ""
; expect: ["abc"]
print mold parse/all "" ","
; expect: [""]
print mold parse/all "one--two---three" "--"
; expect: ["one" "two" "-three"]
print mold parse/all "aXbxc" "x"
; expect: ["aXb" "c"]
print mold parse/all next ",a,b" ","
; expect: ["a" "b"]
print mold parse/all #{610062} #{00}
; expect: ["a" "b"]
print mold parse/all "a b" " "
; expect: ["a" "b"]
; without /all, or with block input, there is no split
print mold parse "a,b" ","
; expect: false
print mold parse/all [a b] ","
; expect: false
