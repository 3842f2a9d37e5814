; Mathematical functions: decimal results, degrees by default, and the
; library's NaN or infinity (never an error) outside the domain.
probe square-root 16                ; expect: 4.0
probe square-root 2.25              ; expect: 1.5
probe exp 0                         ; expect: 1.0
probe log-e 1                       ; expect: 0.0
probe log-10 1000                   ; expect: 3.0
probe log-2 1024                    ; expect: 10.0
probe sine 90                       ; expect: 1.0
probe sine 30                       ; expect: 0.5
probe cosine 0                      ; expect: 1.0
probe cosine 180                    ; expect: -1.0
probe tangent 45                    ; expect: 1.0
probe arcsine 1                     ; expect: 90.0
probe arccosine 0.5                 ; expect: 60.0
probe arctangent 1                  ; expect: 45.0
probe sine/radians 0                ; expect: 0.0
probe arctangent/radians 1          ; expect: 0.785398163397448
probe cosine/radians 3.141592653589793  ; expect: -1.0

probe error? try [square-root -1]   ; expect: false
probe error? try [log-e 0]          ; expect: false
probe (log-e 0) < -1e300            ; expect: true
probe (exp 1000) > 1e300            ; expect: true
probe error? try [arcsine 2]        ; expect: false

; a non-number is refused, naming the argument and the types accepted
fails: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2 mold e/arg3]]
fails [square-root "4"]             ; expect: expect-arg square-root value [integer! decimal!]
fails [sine none]                   ; expect: expect-arg sine value [integer! decimal!]
fails [exp $1]                      ; expect: expect-arg exp power [integer! decimal!]
