; The random generator: ranges by datatype, and reproducible sequences.
probe random 0                      ; expect: 0
probe random -5                     ; expect: 0
probe random 1                      ; expect: 1
probe random 0x0                    ; expect: 0x0
probe random 0.0.0                  ; expect: 0.0.0
probe random 1.1.1                  ; expect: 0.0.0
probe random "abc"                  ; expect: "abc"
probe random 2.5                    ; expect: 2.5

in-range: true
loop 2000 [
    n: random 100000
    if any [n < 1 n > 32768] [in-range: false]
    p: random 3x5
    if any [p/x < 1 p/x > 3 p/y < 1 p/y > 5] [in-range: false]
    t: random 10.200.0
    if any [t/1 > 9 t/2 > 199 t/3 <> 0] [in-range: false]
]
probe in-range                      ; expect: true

; a small range is covered in full
seen: copy []
loop 500 [n: random 6 if not find seen n [append seen n]]
probe sort seen                     ; expect: [1 2 3 4 5 6]

probe random/seed 5                 ; expect: none
first-run: collect [loop 20 [keep random 1000]]
random/seed 12345
other: collect [loop 20 [keep random 1000]]
random/seed 5
second-run: collect [loop 20 [keep random 1000]]
probe first-run = second-run        ; expect: true
probe first-run = other             ; expect: false

; seeding with the clock changes with the time of day, not only the date
random/seed 1-Jan-2000/10:00:00
morning: collect [loop 5 [keep random 1000]]
random/seed 1-Jan-2000/10:00:01
probe morning = collect [loop 5 [keep random 1000]]    ; expect: false
