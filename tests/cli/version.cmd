; run: --version
; expect: KELVO/Zare 2.7.8.3.1 (dara12-2026-11-10)
