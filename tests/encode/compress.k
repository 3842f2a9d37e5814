; compress and decompress: the zlib stream with its length trailer, and
; streams from other compressors.

print mold compress "aaaa"
; expect: #{789C4B4C4C4C040003CE018504000000}
print mold compress ""
; expect: #{789C03000000000100000000}
print decompress compress "text"
; expect: text
print mold decompress compress ""
; expect: ""
print mold decompress compress #{0001}
; expect: "^@^A"
big: copy ""
repeat i 5000 [append big i]
print equal? big decompress compress big
; expect: true
print mold decompress compress next "xyz"
; expect: "yz"
print mold compress 12
; expect: 12
print mold decompress "text"
; expect: "text"

; streams made by another zlib compressor, with and without the length trailer
fox: "The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. "
plain: #{789C0BC94855282CCD4CCE56482ACA2FCF5348CBAF50C82ACD2D2856C82F4B2D5228014AE72456552AA4E4A7EB2984D04C3100F93C3076}
trailer: #{789C0BC94855282CCD4CCE56482ACA2FCF5348CBAF50C82ACD2D2856C82F4B2D5228014AE72456552AA4E4A7EB2984D04C3100F93C307687000000}
print [(equal? fox decompress plain) (equal? fox decompress trailer)]
; expect: true true
; level 9 header, NUL bytes in the output
print mold decompress #{78DA636064C848CDC9C9670000084C0216}
; expect: "^@^A^@hello^@"
; a stored block
print mold decompress #{7801010300FCFF616263024D0127}
; expect: "abc"
; the Adler-32 is not read
print mold decompress #{7801010300FCFF61626300000000}
; expect: "abc"

; malformed, truncated and hostile data give none
foreach bad [
    #{} #{78} #{00} #{1F8B0800} #{789C}
    #{789C0BC94855282CCD4CCE56}
    #{7801010300FCFF6162}
    #{789C07}
    #{780100010000FFFF}
][print mold decompress bad]
; expect: none
; expect: none
; expect: none
; expect: none
; expect: none
; expect: none
; expect: none
; expect: none
; expect: none

; truncations short of the final block give none; single-byte corruptions give
; none or a string, never a crash
stream: compress fox
results-ok: true
cut-none: true
repeat i length? stream [
    r: decompress copy/part stream i - 1
    if i <= 50 [unless none? r [cut-none: false]]
    foreach flip [1 128 255] [
        bad: copy stream
        poke bad i (pick bad i) xor flip
        r: decompress bad
        unless any [none? r string? r] [results-ok: false]
    ]
]
print [results-ok cut-none]
; expect: true true
