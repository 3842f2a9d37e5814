; A launched script runs on its own: the file it writes appears (we wait for it).
; unordered-output
out: %launch-writes-out.txt
script: %launch-writes-child.txt
if exists? out [delete out]
write script {write %launch-writes-out.txt "written by the child"}
launch script
tries: 0
until [tries: tries + 1 any [exists? out tries > 20000000]]
print exists? out                           ; expect: true
until [tries: tries + 1 any [not empty? read out tries > 20000000]]
print read out                              ; expect: written by the child
delete out
delete script
; expect: KELVO 2 clone -- 2.7.8.3.1 (dara12-2026-11-10)
