; checksum: the 24-bit CRC, the TCP checksum, the /hash function, digests and HMAC.

; CRC, TCP checksum and hash (modulo 1000 and 65536) of a few texts
foreach text ["" "a" "abc" "Hello, World!" "0123456789ABCDEF" "The quick brown fox jumps over the lazy dog"] [
    print [checksum text checksum/tcp text checksum/hash text 1000 checksum/hash text 65536]
]
; expect: 0 65535 993 1081
; expect: 9657536 65438 865 56633
; expect: 1664899 40506 822 25118
; expect: 8479085 57266 692 55476
; expect: 1457551 12585 463 15455
; expect: 12533314 55613 109 49957

; the hash folds letters, also the accented ones of the 8-bit set
print [checksum/hash "ABC" 1000 checksum/hash "^(E9)t^(E9)" 4096 checksum/hash "^(C9)T^(C9)" 4096]
; expect: 822 1317 1317
print [checksum/hash "abc" 1 checksum/hash "abc" 0 checksum/hash "abc" -5]
; expect: 0 0 0
; binary data and positions
print [checksum #{616263} checksum next "xabc"]
; expect: 1664899 1664899
; every text type is checksummed by its bytes
print [checksum %abc checksum <abc> checksum #abc checksum/tcp abc@x.y checksum/hash http://a 10]
; expect: 1664899 1664899 1664899 49845 3

; MD5 (RFC 1321) and SHA-1 (FIPS 180-1) test vectors
print checksum/method "" 'md5
; expect: #{D41D8CD98F00B204E9800998ECF8427E}
print checksum/method "abc" 'md5
; expect: #{900150983CD24FB0D6963F7D28E17F72}
print checksum/method "message digest" 'MD5
; expect: #{F96B697D7CB7938D525A2F31AAF161D0}
print checksum/method "12345678901234567890123456789012345678901234567890123456789012345678901234567890" 'md5
; expect: #{57EDF4A22BE3C955AC49DA2E2107B67A}
print checksum/secure "abc"
; expect: #{A9993E364706816ABA3E25717850C26C9CD0D89D}
print checksum/method "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq" 'sha1
; expect: #{84983E441C3BD26EBAAE4AA1F95129E5E54670F1}
print checksum/secure/method "abc" 'md5
; expect: #{900150983CD24FB0D6963F7D28E17F72}

; HMAC (RFC 2202): SHA-1 unless /method md5 without /secure; long keys are hashed first
print checksum/key "what do ya want for nothing?" "Jefe"
; expect: #{EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79}
key: #{}
loop 20 [append key #{0B}]
print checksum/key/method "Hi There" key 'md5
; expect: #{5CCEC34EA9656392457FA1AC27F08FBC}
long-key: #{}
loop 80 [append long-key #{AA}]
long-text: "Test Using Larger Than Block-Size Key - Hash Key First"
print checksum/key long-text long-key
; expect: #{AA4AE5E15272D00E95705637CE8A3B55ED402112}
print checksum/key/method long-text long-key 'md5
; expect: #{6B1AB7FE4BD7BF8F0B62E6CE61B9D0CD}
print checksum/key "data" ""
; expect: #{257D2C35443AF1E2FE590BCF71D7CFC2E7253310}
print checksum/key/method/secure "data" "key" 'md5
; expect: #{104152C5BFDCA07BC633EEBD46199F0255C9F49D}

; argument errors
report: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2]]
report [checksum 5]
; expect: expect-arg checksum data
report [checksum/key "data" 5]
; expect: expect-arg checksum key-value
report [checksum/method "abc" 5]
; expect: expect-arg checksum word
report [checksum/method "abc" 'crc32]
; expect: invalid-arg crc32 none
report [checksum/hash "abc" "x"]
; expect: expect-arg checksum size
