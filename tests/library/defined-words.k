; Every top-level definition of the core function library and of the
; mezzanine extensions holds a value in a running system.
core-library: [
    on off yes no zero view? net-watch null backspace bs tab newline newpage slash
    backslash escape cr lf crlf q min max abs empty? throw-on-error func function
    does has context probe sign? as-pair mod modulo round component? boot-list
    queue-boot free-boot usage about set-net bind? funct closure to-function closure!
    closure? to-closure apply cause-error throw-error offset? found? append repend join
    rejoin ajoin reform remold charset array replace move swap extract alter first+
    last? take map-each collect collect-words forall forskip for forever also quote
    true? default attempt resolve dispatch info? exists? size? modified? dir? echo
    what-dir change-dir list-dir rename clean-path split-path delete dirize undirize
    make-dir delete-dir suffix? ls pwd rm cd more in-dir to-relative-file input ask
    confirm KELVO
]
mezzanine: [
    dump-obj type-name help ? about usage source what upgrade latin1? utf? build-tag
    build-markup decode-cgi read-cgi write-user save-user set-user-name protect-system
    parse-xml xml-language map! map? to-map get-path! get-path? to-get-path typeset!
    typeset? to-typeset any-path! any-path? any-object! any-object? scalar! scalar?
    immediate! internal! reflect spec-of body-of words-of values-of types-of title-of
    assert cvs-date cvs-version do-boot
]
missing: copy []
foreach word append copy core-library mezzanine [if not value? :word [append missing word]]
print ["missing:" mold missing]                 ; expect: missing: []

; KELVO names the completed system object, not the preliminary one
print same? KELVO system                        ; expect: true
; short names share their natives
print [(same? :q :quit) (same? :min :minimum) (same? :empty? :tail?)]  ; expect: true true true
; the words the boot puts back are natives again
print [native? :round native? :forall native? :apply native? :exists?]  ; expect: true true true true
; every word the boot puts back, and the host natives no module may shadow
; (a module loop word once left `query` holding a string)
shadowed: copy []
foreach w [round forall forskip exists? rename delete with size? dir? make-dir clean-path
    split-path dirize suffix? apply query wait open close read write] [
    unless native? get :w [append shadowed w]
]
print mold shadowed                                 ; expect: []
