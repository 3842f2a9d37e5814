; The type-test natives against one value of every kind they tell apart.
; Each line lists the positions in `samples` that the test accepts.
samples: reduce [
    none 1 1.5 #"a" 1.2.3 1x2 "s" #{00} [b] 'w first [s:] first [:g] first ['l] /r
    first [(p)] first [a/b] first [a/b:] first [:a/b] first ['a/b] %f http://x.y
    a@b.c #iss <t> make object! [] :print func [] [] integer! 1:00 1-Jan-2000 $1
    make bitset! #{00} try [1 / 0]
]
tests: [
    none? logic? integer? decimal? number? char? tuple? pair? string? binary? block? hash?
    list? word? symbol? set-word? get-word? lit-word? refinement? any-word? path? set-path?
    get-path? lit-path? any-path? file? url? email? issue? tag? any-string? any-block?
    series? object? function? native? any-function? datatype? error? time? date? money?
    image? vector? bitset? unset? event? bound?
]
foreach test tests [
    f: get :test
    hits: copy []
    repeat i length? samples [if f pick samples i [append hits i]]
    print [test mold hits]
]
; expect: none? [1]
; expect: logic? []
; expect: integer? [2]
; expect: decimal? [3]
; expect: number? [2 3]
; expect: char? [4]
; expect: tuple? [5]
; expect: pair? [6]
; expect: string? [7]
; expect: binary? [8]
; expect: block? [9]
; expect: hash? [9]
; expect: list? [9]
; expect: word? [10]
; expect: symbol? [10]
; expect: set-word? [11]
; expect: get-word? [12]
; expect: lit-word? [13]
; expect: refinement? [14]
; expect: any-word? [10 11 12 13 14]
; expect: path? [16]
; expect: set-path? [17]
; expect: get-path? [18]
; expect: lit-path? [19]
; expect: any-path? [16 17 18 19]
; expect: file? [20]
; expect: url? [21]
; expect: email? [22]
; expect: issue? [23]
; expect: tag? [24]
; expect: any-string? [7 20 21 22 23 24]
; expect: any-block? [9 15]
; expect: series? [7 8 9 15 20 21 22 23 24]
; expect: object? [25]
; expect: function? [26 27]
; expect: native? [26]
; expect: any-function? [26 27]
; expect: datatype? [28]
; expect: error? [33]
; expect: time? [29]
; expect: date? [30]
; expect: money? [31]
; expect: image? []
; expect: vector? []
; expect: bitset? [32]
; expect: unset? []
; expect: event? []
; expect: bound? [1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33]
probe logic? true                   ; expect: true
probe unset? ()                     ; expect: true
; operators share their native with its prefix name
probe op? :+                        ; expect: true
probe op? :add                      ; expect: true
probe op? :print                    ; expect: false
; the typeset words are single datatypes
probe number! = integer!            ; expect: true
