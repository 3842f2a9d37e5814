KELVO [
    Title: "KELVO Mezzanine Extensions"
    Date: 10-Nov-2026
    Version: 1.2.0
    Name: mezz
    File: %mezz.k
]

; Extension functions: object dumps, help support, text checks, markup builders.
