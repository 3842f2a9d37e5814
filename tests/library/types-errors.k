; Type words and predicates of the extensions; errors raised by library code.

print [get-path? first [:a/b] get-path? to-get-path 'a/b get-path? 'a/b]  ; expect: true true false
probe to-get-path [a b]                        ; expect: :a/b
print [any-path? 'a/b any-path? first [a/b:] any-path? first [:a/b] any-path? 5]  ; expect: true true true false
probe to-typeset 'number!                      ; expect: [integer! decimal!]
probe to-typeset [string! number!]             ; expect: [string! integer! decimal!]
probe to-typeset integer!                      ; expect: [integer!]
e: disarm try [to-typeset 5]
print e/id                                     ; expect: invalid-arg
print [typeset? reduce [integer! string!] typeset? [1]]  ; expect: true false
print [map? make hash! [] scalar? 1.5 scalar? "x" any-object? system]  ; expect: true true false true
probe type-name 1                              ; expect: "integer"

; cause-error raises by id; an id the catalogue lacks is raised as given
e: disarm try [cause-error 'script 'invalid-arg "bad"]
print [e/type e/code e/id e/arg1]              ; expect: script 305 invalid-arg bad
e: disarm try [cause-error 'user 'no-such-id [1 2]]
print [e/type e/code e/id e/arg1 e/arg2 e/arg3]  ; expect: user 800 no-such-id no-such-id 1 2
e: disarm try [assert [1 = 1 2 = 3]]
print [e/id e/arg2]                            ; expect: assert-failed [1 = 1 2 = 3]
print assert [1 = 1]                           ; expect: true

; throw-on-error turns an error into a throw
probe error? catch [throw-on-error [1 / 0]]    ; expect: true
probe catch [throw-on-error [5]]               ; expect: 5

; version-control keywords
probe cvs-date "$Date: 2004/05/12 18:30:00 $"  ; expect: 12-May-2004/18:30
probe cvs-version "$Revision: 1.23 $"          ; expect: 1.23.0
probe cvs-date "no keyword"                    ; expect: none

; the boot queue
queue-boot [print "queued"]
do-boot                                        ; expect: queued
probe boot-list                                ; expect: []
