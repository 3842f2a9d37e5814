#!/usr/bin/env python3
"""Golden images: composite drawings saved as PNG by kelvo-view, read back
by an independent decoder (PIL) and compared pixel for pixel with the
committed golden files and with the pixels the interpreter reports.

    python3 tests/graphics/test_golden.py --binary build/kelvo-view
    python3 tests/graphics/test_golden.py --binary build/kelvo-view --update

--update rewrites the golden files from the current drawings (review the
images before committing them). Exit status 0 when everything matches.
"""
import argparse
import os
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(HERE, "..", "fixtures", "golden")


def pixel_tuple(text):
    """A KELVO pixel R.G.B.T as PIL's RGBA (alpha = 255 - T)."""
    r, g, b, t = (int(part) for part in text.split("."))
    return (r, g, b, 255 - t)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--update", action="store_true")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        run = subprocess.run([binary, os.path.join(GOLDEN, "scenes.k")], cwd=work,
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0 or run.stderr:
            print(run.stdout, run.stderr)
            return 1
        samples = {}
        for line in run.stdout.splitlines()[1:]:  # the banner first
            name, x, y, pixel = line.split()
            samples.setdefault(name, []).append((int(x), int(y), pixel_tuple(pixel)))
        for name, points in samples.items():
            saved = Image.open(os.path.join(work, name + ".png"))
            saved.load()
            if saved.mode != "RGBA":
                failures.append("%s: mode %s, not RGBA" % (name, saved.mode))
                continue
            for x, y, expected in points:
                actual = saved.getpixel((x, y))
                if actual != expected:
                    failures.append("%s (%d, %d): file %s, interpreter %s" % (name, x, y, actual, expected))
            golden_path = os.path.join(GOLDEN, name + ".png")
            if args.update:
                saved.save(golden_path)
                continue
            golden = Image.open(golden_path).convert("RGBA")
            if golden.size != saved.size:
                failures.append("%s: size %s, golden %s" % (name, saved.size, golden.size))
                continue
            different = [(x, y) for y in range(saved.size[1]) for x in range(saved.size[0])
                         if saved.getpixel((x, y)) != golden.getpixel((x, y))]
            if different:
                x, y = different[0]
                failures.append("%s: %d pixels differ from the golden image, first (%d, %d): %s, golden %s"
                                % (name, len(different), x, y, saved.getpixel((x, y)), golden.getpixel((x, y))))
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
