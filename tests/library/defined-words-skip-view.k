; Without the desktop module the library is complete all the same.
; env: K2_SKIP_VIEW=1
words: [
    replace join rejoin reform probe charset for forever collect attempt append func
    does input ask confirm echo modified? info? throw-on-error funct closure move
    alter resolve dispatch help ? source what about usage dump-obj parse-xml reflect
    spec-of body-of words-of values-of to-typeset to-get-path get-path? any-path?
    map? to-map assert cvs-date cvs-version do-boot upgrade build-markup
]
missing: copy []
foreach word words [if not value? :word [append missing word]]
print ["missing:" mold missing]                 ; expect: missing: []
