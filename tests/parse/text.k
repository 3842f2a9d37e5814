; parse on string! and binary! input: literals, case, white space, repetition,
; to/thru, copy, marks, not/and and backtracking.

check: func [label result] [print [label result]]

; literal matches, case, and the white-space rules
foreach [input rules] [
    "abc" ["abc"]
    "ABC" ["abc"]
    "a b c" ["a" "b" "c"]
    "a^-b^/c^M" ["a" "b" "c" end]
    "a " ["a"]
    "a " ["a" end]
    "abc" [#"a" #"B" #"c"]
    "abc" ["" "abc" ""]
    "ab" ["abc"]
    "" []
    "x" []
][check mold input parse input rules]
; expect: "abc" true
; expect: "ABC" true
; expect: "a b c" true
; expect: "a^-b^/c^M" true
; expect: "a " false
; expect: "a " true
; expect: "abc" true
; expect: "abc" true
; expect: "ab" false
; expect: "" true
; expect: "x" false
check "case" parse/case "ABC" ["abc"]
; expect: case false
check "case char" parse/case "aB" [#"a" #"b"]
; expect: case char false
check "all" parse/all "a b c" ["a" "b" "c"]
; expect: all false
check "all spaces" parse/all "a b" ["a" " " "b"]
; expect: all spaces true

; repetition and counts
foreach [input rules] [
    "aaa" [some "a"]
    "" [any "a"]
    "" [some "a"]
    "aab" [2 "a" "b"]
    "ab" [2 "a" "b"]
    "aaab" [2 "a" "b"]
    "a" [0 "x" "a"]
    "a" [-1 "x" "a"]
    "a a a" [3 "a"]
    "b" [opt "a" "b"]
    "ab" [opt "a" "b"]
    "aab" [opt "a" "b"]
    "" [any [none]]
    "abab" [some ["a" "b"]]
    "b" [some ["a" | none] "b"]
    "aaa" [any "a" "a"]
][check mold rules parse input rules]
; expect: [some "a"] true
; expect: [any "a"] true
; expect: [some "a"] false
; expect: [2 "a" "b"] true
; expect: [2 "a" "b"] false
; expect: [2 "a" "b"] false
; expect: [0 "x" "a"] true
; expect: [-1 "x" "a"] true
; expect: [3 "a"] true
; expect: [opt "a" "b"] true
; expect: [opt "a" "b"] true
; expect: [opt "a" "b"] false
; expect: [any [none]] true
; expect: [some ["a" "b"]] true
; expect: [some ["a" | none] "b"] true
; expect: [any "a" "a"] false

; a bar where an operand should be still ends the alternative
check "no operand" parse "x" [some | "x"]
; expect: no operand true

; a skipped operand is passed over whole: copy with its word, counts, keywords
check "skip copy" parse "b" [any copy x "a" "b"]
; expect: skip copy true
check "skip count" parse "b" [opt 2 "a" "b"]
; expect: skip count true
check "skip nested" parse "b" [any some not "b" "b"]
; expect: skip nested true

; alternatives and backtracking
check "alt1" parse "abc" ["a" | "x" "bc"]
; expect: alt1 false
check "alt2" parse "abc" [["x" | "a"] "bc"]
; expect: alt2 true
check "alt3" parse "abc" ["ab" "x" | "a" "bc"]
; expect: alt3 true
check "alt4" parse "xbc" ["a" | "b" | "x" "bc"]
; expect: alt4 true
n: 0
check "effects stay" parse "ab" [(n: n + 1) "x" | (n: n + 10) "ab"]
; expect: effects stay true
print n
; expect: 11

; to and thru
check "to" parse "xxaby" [to "ab" copy t to end]
; expect: to true
print t
; expect: aby
check "thru" parse "xxaby" [thru "ab" copy t to end]
; expect: thru true
print t
; expect: y
check "to case" parse "xxABy" [to "ab" copy t to end]
; expect: to case true
print t
; expect: ABy
check "to case strict" parse/case "xxABy" [to "ab" to end]
; expect: to case strict false
check "thru char" parse "a,b" [thru #"," copy t skip]
; expect: thru char true
print t
; expect: b
check "to missing" parse "abc" [to "z" to end]
; expect: to missing false
check "to block" parse "ab12c" [to [digit digit] copy t to end]
; expect: to block true
print t
; expect: 12c
check "thru end" parse "abc" [thru end]
; expect: thru end true
check "to bitset" parse "ab3" [to digit copy t skip]
; expect: to bitset true
print t
; expect: 3
delim: "--"
check "thru word" parse "a--b" [thru delim "b"]
; expect: thru word true

; copy: what the rule consumed, none when it consumed nothing
parse/all "hello world" [copy a to " " skip copy b to end]
print [mold a mold b]
; expect: "hello" "world"
; without /all the space is skipped before `skip`, which then takes the "w"
parse "hello world" [copy a to " " skip copy b to end]
print [mold a mold b]
; expect: "hello" "orld"
parse "abc" [copy e any "x" to end]
print mold e
; expect: none
parse #{010203} [skip copy bin 2 skip]
print mold bin
; expect: #{0203}

; marks keep positions; the word is set to the input at the cursor
parse "abc" [p: skip (n: index? p) to end]
print n
; expect: 1
parse "abc" [skip p: to end]
print mold p
; expect: "bc"
parse "a b" ["a" q: "b"]
print mold q
; expect: "b"

; not and and leave the cursor where it was
check "not" parse "ab" [not "b" skip skip]
; expect: not true
check "not fails" parse "ab" [not "a" skip skip]
; expect: not fails false
check "and" parse "ab" [and "a" "ab"]
; expect: and true

; datatypes and bitsets on text
check "types" parse "a1" [char! integer!]
; expect: types true
check "type none" parse "xy" [none! skip]
; expect: type none true
check "string type" parse "a" [string!]
; expect: string type false
vowel: charset ["aeiou"]
check "bitset" parse "aei" [some vowel]
; expect: bitset true
check "bitset case" parse "A" [vowel]
; expect: bitset case false
; a repeated charset: how far each repetition takes the input, blanks
; skipped between characters unless /all
check "some vowels" parse "aeib" [some vowel "b"]
; expect: some vowels true
check "some none" parse "b" [some vowel "b"]
; expect: some none false
check "any none" parse "b" [any vowel "b"]
; expect: any none true
check "opt one" parse "aab" [opt vowel "ab"]
; expect: opt one true
check "some to end" parse "aeiou" [some vowel end]
; expect: some to end true
check "some empty" parse "" [some vowel]
; expect: some empty false
check "blanks skipped" parse "a e  i" [some vowel]
; expect: blanks skipped true
check "blanks kept" parse/all "a e" [some vowel]
; expect: blanks kept false
check "stops before" parse/all "aex" [some vowel here: (stop: index? here) skip]
; expect: stops before true
print stop
; expect: 3

; words: blocks are sub-rules, literals stand for themselves
greeting: ["hello" | "hi"]
check "sub-rule word" parse "hi there" [greeting "there"]
; expect: sub-rule word true
letter-a: #"a"
check "char word" parse "aa" [2 letter-a]
; expect: char word true
check "unset word" parse "x" [undefined-word-here]
; expect: unset word false

; binary input
check "binary" parse #{414243} ["ab" #"c"]
; expect: binary true
check "binary skip" parse #{00FF} [2 skip]
; expect: binary skip true

; positioned input is matched from its position; rules from their head
check "position" parse next "xabc" ["abc"]
; expect: position true
check "rule head" parse "ab" next ["a" "b"]
; expect: rule head true

; actions run in order and may break nothing
out: copy []
parse "abc" [some [copy c skip (append out c)]]
print mold out
; expect: ["a" "b" "c"]

; a break or return in an action lets the match go on; later actions do not
; run, and the exit takes effect once parse has finished
seen: copy []
foreach x [1 2] [
    print parse "abc" [some [copy c skip (append seen c if c = "b" [break])]]
    append seen x
]
print mold seen
; expect: true
; expect: ["a" "b"]
first-b: func [] [parse "abc" [some [copy c skip (if c = "b" [return c])]] "none"]
print first-b
; expect: b

; an action shortening the input does not push the cursor past the tail
s: copy "abcdef"
check "shrink" parse s [3 skip (clear s) to end]
; expect: shrink true

; invalid inputs and rules
check "int input" parse 12 ["a"]
; expect: int input false
check "string rule" parse "a,b" ","
; expect: string rule false
check "none rule" parse "abc" none
; expect: none rule false
