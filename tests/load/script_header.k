#!/usr/bin/env kelvo-view
KELVO [
    Title: "Demo"
    Author: "someone"
]
; The script named on the command line: its #! line is skipped and its header
; lands in system/script.
print system/script/title
; expect: Demo
print length? system/script/header
; expect: 4
