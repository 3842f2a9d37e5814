; Natives walking very deep structures finish or raise an error; none crashes.
; Text of a structure deeper than the molder goes is refused, never cut.
b: copy [1]
loop 100000 [b: reduce [b]]
print "built"
foreach [name code] [
  copy [copy/deep b]
  equal [equal? b b]
  mold [length? mold b]
  form [length? form b]
  find [find b 1]
  do [do b]
  reduce [reduce b]
  compose [compose b]
  bind [bind b system/words]
  func [func [] b]
  make-obj [make object! [x: b]]
  to-paren [to paren! b]
  load-mold [load mold b]
  sort [sort b]
  unique [unique b]
  parse [parse b [some [into [some skip]]]]
  select [select b 1]
  checksum [checksum mold b]
] [
  r: try code
  print [name either error? r [r: disarm r r/id] ["ok"]]
]
p: to paren! [1]
loop 100000 [p: to paren! reduce [p]]
print ["paren" error? try [do p]]
; expect: built
; expect: copy ok
; expect: equal ok
; expect: mold stack-overflow
; expect: form stack-overflow
; expect: find ok
; expect: do ok
; expect: reduce ok
; expect: compose ok
; expect: bind ok
; expect: func ok
; expect: make-obj ok
; expect: to-paren ok
; expect: load-mold stack-overflow
; expect: sort ok
; expect: unique ok
; expect: parse ok
; expect: select ok
; expect: checksum stack-overflow
; expect: paren true
