#!/usr/bin/env python3
"""Checks that includes under src/ point down the layers only.

The layers, lowest first: core, text, eval, natives, host, then the host
layers net, ffi and graphics side by side, view (Zare windows, which draw
with graphics) above them, and boot at the top. A file may include headers
of its own folder and of any layer below its own; an include of a higher
layer, or of a side-by-side layer, is reported with its file and line, and
the script exits with status 1."""
import pathlib
import re
import sys

RANKS = {
    "core": 0,
    "text": 1,
    "eval": 2,
    "natives": 3,
    "host": 4,
    "net": 5,
    "ffi": 5,
    "graphics": 5,
    "view": 6,
    "boot": 7,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".def") or not path.is_file():
            continue
        layer = path.relative_to(root).parts[0]
        if layer not in RANKS:
            faults.append("%s: folder %s is in no layer" % (path.relative_to(root.parent), layer))
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or "/" not in m.group(1):
                continue
            target = m.group(1).split("/")[0]
            if target == layer:
                continue
            if target not in RANKS:
                faults.append("%s:%d: includes %s, which is in no layer"
                              % (path.relative_to(root.parent), number, m.group(1)))
            elif RANKS[target] >= RANKS[layer]:
                faults.append("%s:%d: %s includes %s from the %s layer, which is not below it"
                              % (path.relative_to(root.parent), number, layer, m.group(1), target))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
