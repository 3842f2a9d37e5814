; The network cache: read-thru fetches a URL once and then reads the cached
; file, /update fetches again; load-thru and do-thru go through the same
; files; cache file names stay inside the cache folder whatever the URL.
; fixture: net/http_server.py
port: get-env "HTTP_PORT"
set-env "HOME" join "/tmp/kelvo-thru-" port
page: func [path] [to url! rejoin ["http://127.0.0.1:" port path]]
counter: page "/count"
print [exists-thru? counter as-string read-thru counter as-string read-thru counter exists-thru? counter]
; expect: false 1 1 true
print [as-string read-thru/update counter as-string read-thru counter load-thru counter]
; expect: 2 2 2
print (load-thru/update counter) + 10                 ; expect: 13
print do-thru page "/code"
; expect: fetched code runs
; expect: 42
print mold read-thru page "/missing-host-page"       ; expect: #{756E6B6E6F776E2070616765}
print mold read-thru http://127.0.0.1:1/nothing      ; expect: none
print mold load-thru http://127.0.0.1:1/nothing      ; expect: none
; The cache is a folder per host under ~/.kelvo/cache.
print find/match form path-thru counter join get-env "HOME" "/.kelvo/cache/"
; expect-re: 127\.0\.0\.1_3A\d+/count
; Hostile URLs: dots, slashes, escapes and odd bytes are written out, and
; each name lies inside the cache folder.
cache: form thru-folder
foreach url [
    http://h/../../etc/passwd
    http://h/a/./b/
    http://h//abs
    http://h/a%20b?x=1&y=..\..
    http://h/_index
    http://h/
    http://..
] [
    name: form path-thru url
    if not find/match name cache [print ["outside the cache:" name]]
    print find/match name cache
]
; expect: h/_2E_2E/_2E_2E/etc/passwd
; expect: h/a/_2E/b/_index
; expect: h/_/abs
; expect: h/a_2520b_3Fx_3D1_26y_3D.._5C..
; expect: h/_5Findex
; expect: h/_index
; expect: _2E_2E
; A very long name is cut to a fixed length with a checksum.
print 200 > length? second split-path path-thru join http://h/ head insert/dup copy "" "x" 5000
; expect: true
; A URL whose place in the cache is taken by a file still reads.
print as-string read-thru page "/files/a"               ; expect: file a
print as-string read-thru page "/files/a/b"             ; expect: file a/b
delete-dir to-kelvo-file join get-env "HOME" "/"
