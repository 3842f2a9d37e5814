#!/usr/bin/env python3
"""Installing: the build tree of the given binary installed under a DESTDIR
in a temporary directory (what `make install DESTDIR=...` runs) puts
kelvo-view in DESTDIR/usr/local/bin; with that directory on PATH, executable
"#!/usr/bin/env kelvo-view" scripts run (a clean one with status 0, a failing
one with status 1 and its place); `make uninstall` with the same DESTDIR
takes the program away again.

    python3 tests/cli/test_install.py --binary build/kelvo-view

Exit status 0 when everything holds.
"""
import argparse
import os
import shutil
import stat
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PREFIX = "/usr/local"

# (script name, text after the "#!" line, expected stdout lines after the
# banner, expected stderr lines, expected status)
SCRIPTS = [
    ("hello.k", 'KELVO [title: "hi"]\nprint ["hi" 1 + 2]\n', ["hi 3"], [], 0),
    ("quits.k", 'print "before"\nquit 3\nprint "after"\n', ["before"], [], 0),
    ("fails.k", 'print "start"\n\nf: func [] [1 / 0]\nf\nprint "not reached"\n', ["start"],
     ["** Script error: divide-by-zero  ", "** Where: ./fails.k:4 in f"], 1),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    build = os.path.dirname(os.path.abspath(args.binary))
    failures = []
    with tempfile.TemporaryDirectory() as work:
        stage = os.path.join(work, "stage")
        env = dict(os.environ, DESTDIR=stage)
        run = subprocess.run(["cmake", "--install", build, "--prefix", PREFIX], env=env,
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            print(f"FAIL cmake --install: status {run.returncode}\n{run.stderr}")
            return 1
        bindir = stage + PREFIX + "/bin"
        installed = os.path.join(bindir, "kelvo-view")
        if not os.path.isfile(installed) or not os.access(installed, os.X_OK):
            print(f"FAIL no executable {installed}")
            return 1
        path_env = dict(os.environ, PATH=bindir + os.pathsep + os.environ.get("PATH", ""))
        path_env.pop("DESTDIR", None)
        for name, text, out, err, status in SCRIPTS:
            script = os.path.join(work, name)
            with open(script, "w") as f:
                f.write("#!/usr/bin/env kelvo-view\n" + text)
            os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
            run = subprocess.run(["./" + name], cwd=work, env=path_env, capture_output=True,
                                 text=True, timeout=60)
            got_out = run.stdout.splitlines()[1:]
            if got_out != out:
                failures.append(f"{name}: stdout {got_out!r}, expected {out!r}")
            if run.stderr.splitlines() != err:
                failures.append(f"{name}: stderr {run.stderr.splitlines()!r}, expected {err!r}")
            if run.returncode != status:
                failures.append(f"{name}: status {run.returncode}, expected {status}")
        make = shutil.which("make")
        if make:
            run = subprocess.run([make, "-s", "-C", SOURCE, "uninstall", f"DESTDIR={stage}",
                                  f"PREFIX={PREFIX}"], capture_output=True, text=True, timeout=60)
            if run.returncode != 0 or os.path.exists(installed):
                failures.append(f"make uninstall left {installed} (status {run.returncode})")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
