; The clock in a fixed local zone five and a half hours east of UTC.
; env: TZ=KLV-5:30
months: ["Jan" "Feb" "Mar" "Apr" "May" "Jun" "Jul" "Aug" "Sep" "Oct" "Nov" "Dec"]
d: now/date
probe now/zone                      ; expect: 5:30
probe (copy skip tail mold now -5) = "+5:30"    ; expect: true
expected: copy ""
foreach part reduce [now/day "-" pick months now/month "-" now/year] [append expected form part]
probe (mold d) = expected           ; expect: true
; a date without time of day
probe none? find mold d "/"         ; expect: true
probe now - d                       ; expect: 0
t: now/time
probe all [time? t  t >= 0:00  t < 24:00]   ; expect: true
; 3-Jan-2000 was a Monday
probe now/weekday = ((remainder d - 3-Jan-2000 7) + 1)  ; expect: true
; the day before day 1 of the year is the last day of the previous year
probe copy/part mold (d - now/yearday) 7    ; expect: "31-Dec-"
probe (mold d - now/yearday) = append copy "31-Dec-" form now/year - 1   ; expect: true
probe integer? now/year             ; expect: true
; as the running system declares `now`, /utc is no refinement of it
probe now/utc/zone                  ; expect: 5:30
; declared with a tenth refinement, /utc reaches the handler
local-now: now
now: native [/year /month /day /time /zone /date /weekday /yearday /precise /utc]
probe now/utc/zone                  ; expect: 0:00
probe now/zone                      ; expect: 5:30
utc: now/utc
; the same instant, seen from UTC
probe all [utc >= local-now  (utc - 0:00:05) <= local-now]  ; expect: true
