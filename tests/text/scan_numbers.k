; Number literals: each value is shown with its type and molded form.
show: func [values] [foreach v values [print [type? v mold v]]]

; tuples: up to ten components, each clamped to 0..255; the leading digits
; may be missing; a dot opens one more component (0 when no digits follow)
; unless the text ends there
show [1.2.3 1.2.3.4.5.6.7.8.9.10.11 1.300.3 -1.2.3 .5.6 -.5.6 1.2.3. 1.2.3.x]
; expect: tuple 1.2.3
; expect: tuple 1.2.3.4.5.6.7.8.9.10
; expect: tuple 1.255.3
; expect: tuple 0.2.3
; expect: tuple 0.5.6
; expect: tuple 0.5.6
; expect: tuple 1.2.3.0
; expect: tuple 1.2.3.0
; expect: word x
print mold load "1.2.3."
; expect: 1.2.3

; decimals, and integers split from what follows them
show [1.2 1. .5 -.5 +.25 1e3 1.5E-2 0.1 1.0 12ab 1,5 +7 -0]
; expect: decimal 1.2
; expect: decimal 1.0
; expect: decimal 0.5
; expect: decimal -0.5
; expect: decimal 0.25
; expect: decimal 1000.0
; expect: decimal 0.015
; expect: decimal 0.1
; expect: decimal 1.0
; expect: integer 12
; expect: word ab
; expect: integer 1
; expect: word ,5
; expect: integer 7
; expect: integer 0

; integers beyond 64 bits saturate
show [123456789012345678901234567890 -123456789012345678901234567890]
; expect: integer 9223372036854775807
; expect: integer -9223372036854775808

; pairs: y is rounded half away from zero; a decimal x is no pair
show [10x20 10x-2.6 3X.5 1.5x2]
; expect: pair 10x20
; expect: pair 10x-3
; expect: pair 3x1
; expect: decimal 1.5
; expect: word x2

; dates: day-month-year with a month name, or year-month-day
show [1-Jan-2000 1/jan/2000 2000-1-31 2000/1/31 1-January-2000 30-feb-2001]
; expect: date 1-Jan-2000
; expect: date 1-Jan-2000
; expect: date 31-Jan-2000
; expect: integer 2000
; expect: word /1/31
; expect: date 1-Jan-0000
; expect: word uary-2000
; expect: date 2-Mar-2001

; a date's time of day and zone
d: 1-Jan-2000/10:30:15.5+8:00
print [d/time d/zone]
; expect: 10:30:15.5 8:00
show [1-Jan-2000Z 1-Jan-2000/10:30+8:00 2000-1-2T3:04:05-5:30 1-Jan-2000+8:00]
; expect: date 1-Jan-2000
; expect: date 1-Jan-2000/10:30+8:00
; expect: date 2-Jan-2000/3:04:05-5:30
; expect: date 1-Jan-2000

; times: AM/PM, fractions, the sign belongs to the hours
show [10:30PM 12:05AM 12:05pm 1:30:15.25 0:00:00.25 1:02:03.5 -1:30 -2:00 0:0]
; expect: time 22:30
; expect: time 0:05
; expect: time 12:05
; expect: time 1:30:15.25
; expect: time 0:00:00.25
; expect: time 1:02:03.5
; expect: time -0:30
; expect: time -2:00
; expect: time 0:00

; money: four decimal places kept, two written; a sign before or after the $
show [$1.555 $1.999 $-1.5 -$1.5 +$2 $x $ $1e2]
; expect: money $1.55
; expect: money $1.99
; expect: money -$1.50
; expect: money -$1.50
; expect: money $2.00
; expect: word $x
; expect: word $
; expect: money $100.00
print $1.555 * 2
; expect: $3.11
; Large amounts read back as written (through a double they came out a
; cent low); past the largest amount they saturate.
foreach text ["$99999999881683.99" "$599999999996.19" "-$922337203685477.58" "$99999999999999999999"] [
    print [text mold load text]
]
; expect: $99999999881683.99 $99999999881683.99
; expect: $599999999996.19 $599999999996.19
; expect: -$922337203685477.58 -$922337203685477.58
; expect: $99999999999999999999 $922337203685477.58
