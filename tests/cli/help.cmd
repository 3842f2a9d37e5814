; run: --help
; expect: Usage: kelvo-view [options] [script]
; expect:   -s file   run script
; expect:   -q        quiet
; expect:   --do code run code
