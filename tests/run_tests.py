#!/usr/bin/env python3
"""Runs KELVO script tests through the real kelvo-view binary.

A test is `name.k` with its expectations written inline:
    ; expect: TEXT            one expected standard-output line, in order
    ; expect-re: RE           one standard-output line matching a regular expression
    ; expect-stderr: TEXT     one expected standard-error line, in order
    ; expect-stderr-re: RE    one standard-error line matching a regular expression
    ; expect-status: N        expected exit status (default 0)
    ; env: NAME=VALUE         environment for the run
    ; args: ARG ...           arguments placed before the script path
    ; unordered-output        compare standard output ignoring line order (for
                              tests where a started child process also writes)
    ; limit-as-mb: N          address-space limit for the run (skipped under
                              the sanitizers, which reserve huge shadow areas)
    ; display: xvfb          run under a virtual X server (xvfb-run, 800x600x24,
                              GSETTINGS_BACKEND=memory, NO_AT_BRIDGE=1); the
                              test is skipped when xvfb-run is not installed
    ; driver: FILE            with a display: a shell script beside the test,
                              started right after kelvo-view on the same
                              display with KELVO_PID set; it drives the windows
                              (xdotool) and checks screenshots, and its non-zero
                              exit status fails the test (tests/view/driver.sh
                              holds the shared helpers)
    ; fixture: PROGRAM ARG... a server the test talks to (see below)
or with `name.out` (and optionally `name.err`) beside it holding the exact
expected output. A command-line test is `name.cmd`: the same expectations,
and `; run: ARG ...` gives the whole argument list (no script path is added). A console test is `name.in`: its text is piped into
kelvo-view started without arguments and stdout is compared with `name.out`.
The banner line that every run prints first is checked and then dropped.
Every run gets KELVO_TEST_LIB_DIR, the binary's directory, where the build
puts the shared libraries that tests load (libkelvo-ffi-test.so).

Fixtures. `; fixture: net/http_server.py tls` starts tests/fixtures/net/
http_server.py (a `.py` program runs under the system's /usr/bin/python3,
whose Debian packages the servers use) with the given arguments, in a fresh
temporary directory that is also passed as FIXTURE_DIR. The program prints
`NAME=VALUE` lines (its ports, the paths it serves from) and then a line
`ready`; each NAME=VALUE joins the test's environment, so the script reads
them with `get-env`. After the test the program gets SIGTERM (then SIGKILL)
and its directory is removed. A test may name several fixtures; one that
does not report ready within 30 seconds fails the test.
Tests run in their own directory, so relative file names in a script refer
to files beside it.
"""
import argparse
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

BANNER = "KELVO 2 clone -- 2.7.8.3.1 (dara12-2026-11-10)"
TIMEOUT = 120


class Pattern(str):
    """An expected line given as a regular expression."""

    def matches(self, line):
        return re.fullmatch(self, line) is not None


def lines_match(expected, actual):
    if len(expected) != len(actual):
        return False
    return all(e.matches(a) if isinstance(e, Pattern) else e == a for e, a in zip(expected, actual))


FIXTURE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
FIXTURE_START_TIMEOUT = 30


class Fixture:
    """A server program started for one test (see the module docstring)."""

    def __init__(self, words):
        import tempfile
        self.directory = tempfile.mkdtemp(prefix="kelvo-fixture-")
        program = os.path.join(FIXTURE_DIR, words[0])
        python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
        cmd = ([python] if program.endswith(".py") else []) + [program] + words[1:]
        env = dict(os.environ, FIXTURE_DIR=self.directory)
        self.proc = subprocess.Popen(cmd, cwd=self.directory, env=env, stdout=subprocess.PIPE,
                                     stdin=subprocess.DEVNULL, start_new_session=True)
        self.env = {}
        self.ready = False
        import select
        import time
        deadline = time.monotonic() + FIXTURE_START_TIMEOUT
        pending = b""
        fd = self.proc.stdout.fileno()
        while not self.ready and time.monotonic() < deadline:
            ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                break
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            pending += chunk
            while b"\n" in pending:
                raw, pending = pending.split(b"\n", 1)
                line = raw.decode("latin-1").strip()
                if line == "ready":
                    self.ready = True
                    break
                name, _, value = line.partition("=")
                if name:
                    self.env[name] = value

    def stop(self):
        import shutil
        import signal
        for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
            try:
                os.killpg(self.proc.pid, sig)
                self.proc.wait(timeout=wait)
                break
            except (ProcessLookupError, subprocess.TimeoutExpired):
                continue
        self.proc.stdout.close()
        shutil.rmtree(self.directory, ignore_errors=True)


def parse_inline(path):
    out, err, status, env, args = [], [], 0, {}, []
    with open(path, "rb") as f:
        for raw in f.read().decode("latin-1").splitlines():
            line = raw.rstrip("\r").lstrip()
            for key in ("; expect: ", "; expect-stderr: ", "; expect-status: ", "; env: ", "; args: ",
                        "; run: ", "; limit-as-mb: ", "; expect-stderr-re: ", "; display: ",
                        "; driver: ", "; expect-re: ", "; fixture: "):
                pos = line.find(key)
                if pos < 0:
                    continue
                text = line[pos + len(key):]
                if key == "; expect: ":
                    out.append(text)
                elif key == "; expect-stderr: ":
                    err.append(text)
                elif key == "; expect-re: ":
                    out.append(Pattern(text))
                elif key == "; expect-stderr-re: ":
                    err.append(Pattern(text))
                elif key == "; expect-status: ":
                    status = int(text)
                elif key == "; env: ":
                    name, _, value = text.partition("=")
                    env[name] = value
                elif key == "; display: ":
                    env["__display"] = text
                elif key == "; driver: ":
                    env["__driver"] = text
                elif key == "; limit-as-mb: ":
                    env["__limit_as_mb"] = text
                elif key == "; fixture: ":
                    env.setdefault("__fixtures", []).append(shlex.split(text))
                elif key == "; run: ":
                    args.append(shlex.split(text))
                else:
                    args.extend(shlex.split(text))
                break
            else:
                if line.rstrip() == "; unordered-output":
                    env["__unordered"] = "1"
                if line.rstrip() in ("; expect:", "; expect-stderr:"):
                    (out if line.rstrip() == "; expect:" else err).append("")
    return out, err, status, env, args


def run_one(binary, path):
    fixtures = []
    try:
        return run_test(binary, path, fixtures)
    finally:
        for fixture in fixtures:
            fixture.stop()


def run_test(binary, path, fixtures):
    base, ext = os.path.splitext(path)
    directory = os.path.dirname(os.path.abspath(path))
    env = dict(os.environ)
    # Libraries built for the tests (the native-library fixture) sit beside the binary.
    env.setdefault("KELVO_TEST_LIB_DIR", os.path.dirname(binary))
    stdin_data = None
    preexec = None
    unordered = None
    if ext == ".in":
        with open(path, "rb") as f:
            stdin_data = f.read()
        cmd = [binary]
        expected_out = open(base + ".out", "rb").read().decode("latin-1").splitlines()
        expected_err = open(base + ".err", "rb").read().decode("latin-1").splitlines() \
            if os.path.exists(base + ".err") else None
        status = 0
    else:
        out, err, status, extra_env, args = parse_inline(path)
        unordered = extra_env.pop("__unordered", None)
        fixtures_wanted = extra_env.pop("__fixtures", [])
        limit_mb = extra_env.pop("__limit_as_mb", None)
        if limit_mb and "ASAN_OPTIONS" in os.environ:
            return True, "skipped under the sanitizers"
        if limit_mb:
            import resource
            def preexec(mb=int(limit_mb)):
                resource.setrlimit(resource.RLIMIT_AS, (mb << 20, mb << 20))
        display = extra_env.pop("__display", None)
        driver = extra_env.pop("__driver", None)
        env.update(extra_env)
        for words in fixtures_wanted:
            fixture = Fixture(words)
            fixtures.append(fixture)
            if not fixture.ready:
                return False, "fixture %s did not start" % " ".join(words)
            env.update(fixture.env)
        if ext == ".cmd":
            cmd = [binary] + (args[0] if args else [])
        else:
            cmd = [binary] + args + [os.path.basename(path)]
        if display:
            if not shutil.which("xvfb-run"):
                return True, "skipped: no xvfb-run"
            # A window test depends on the timing of a virtual X server
            # shared with a loaded machine; one that fails is run once more
            # and passes only when the second run passes in full. The first
            # failure is still reported.
            ok, message = run_on_display(cmd, directory, env, driver, out, err, status, base)
            if ok:
                return ok, message
            again, again_message = run_on_display(cmd, directory, env, driver, out, err, status,
                                                  base)
            if again:
                sys.stderr.write("note: %s failed once, then passed:\n%s\n" % (path, message))
                return True, ""
            return False, message + "\nand when run again:\n" + again_message
        if os.path.exists(base + ".out"):
            out = open(base + ".out", "rb").read().decode("latin-1").splitlines()
        if os.path.exists(base + ".err"):
            err = open(base + ".err", "rb").read().decode("latin-1").splitlines()
        expected_out, expected_err = out, err
    try:
        proc = subprocess.run(cmd, input=stdin_data, stdin=None if stdin_data is not None else subprocess.DEVNULL,
                              capture_output=True, cwd=directory, env=env, timeout=TIMEOUT,
                              preexec_fn=preexec)
    except subprocess.TimeoutExpired:
        return False, "timed out after %ds" % TIMEOUT
    stdout = proc.stdout.decode("latin-1").splitlines()
    stderr = proc.stderr.decode("latin-1").splitlines()
    return compare(stdout, stderr, proc.returncode, expected_out, expected_err, status, unordered)


def run_on_display(cmd, directory, env, driver, expected_out, expected_err, status, base):
    """Runs kelvo-view on a fresh virtual X server, with the driver beside it."""
    if os.path.exists(base + ".out"):
        expected_out = open(base + ".out", "rb").read().decode("latin-1").splitlines()
    env = dict(env, GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1")
    with tempfile.TemporaryDirectory() as tmp:
        def read(name):
            p = os.path.join(tmp, name)
            return open(p, "rb").read().decode("latin-1") if os.path.exists(p) else ""

        env.update(KOUT=os.path.join(tmp, "out"), KERR=os.path.join(tmp, "err"),
                   KDRIVER_OUT=os.path.join(tmp, "driver"), KTMP=tmp,
                   KDRIVER=os.path.join(directory, driver) if driver else "")
        # The display is checked before the program starts: a server that came
        # up but cannot be reached (another run's server answering the same
        # number, a cookie it does not know) ends the attempt with status 97,
        # and the test starts again on another display.
        inner = ('if command -v xdpyinfo >/dev/null; then xdpyinfo >/dev/null 2>&1 || exit 97; fi; '
                 '"$0" "$@" >"$KOUT" 2>"$KERR" & KELVO_PID=$!; export KELVO_PID; '
                 'dstatus=0; if [ -n "$KDRIVER" ]; then sh "$KDRIVER" >"$KDRIVER_OUT" 2>&1; '
                 'dstatus=$?; fi; wait $KELVO_PID; kstatus=$?; echo $dstatus >"$KTMP/dstatus"; '
                 # When the program found no display, ask the server again: one
                 # that has gone away is the machine's fault, not the program's.
                 'if grep -q "no display" "$KERR" && command -v xdpyinfo >/dev/null; then '
                 'xdpyinfo >/dev/null 2>&1; echo $? >"$KTMP/xstatus"; fi; '
                 'exit $kstatus')
        rng = random.Random()
        for attempt in range(4):
            # Start the search for a free display number away from other runs
            # started at the same moment (xvfb-run -a alone races them for :99).
            first_display = str(rng.randrange(200, 60000))
            for name in ("xstatus", "xvfb.log"):
                if os.path.exists(os.path.join(tmp, name)):
                    os.remove(os.path.join(tmp, name))
            # -noreset: by default the server resets whenever its last client
            # leaves (the display check, each of the driver's xdotool calls),
            # and a program connecting just then is dropped before it is set up.
            wrapped = ["xvfb-run", "-a", "-n", first_display, "-e", os.path.join(tmp, "xvfb.log"),
                       "-s", "-screen 0 800x600x24 -noreset", "sh", "-c", inner] + cmd
            try:
                proc = subprocess.run(wrapped, stdin=subprocess.DEVNULL, capture_output=True,
                                      cwd=directory, env=env, timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                return False, "timed out after %ds" % TIMEOUT
            if proc.returncode == 97:
                continue
            if read("xstatus").strip() not in ("", "0"):
                # The server answered before the program started and no longer
                # does: start again on another display.
                sys.stderr.write("note: the virtual display of %s went away; "
                                 "X server log:\n%s\n" % (base, read("xvfb.log")))
                continue
            break
        else:
            return False, "no reachable virtual display after 4 attempts"
        stdout, stderr = read("out").splitlines(), read("err").splitlines()
        driver_status, driver_out = read("dstatus").strip(), read("driver")
        ok, message = compare(stdout, stderr, proc.returncode, expected_out, expected_err, status,
                              None, driver_status not in ("", "0"), driver_out)
        if not ok and read("xstatus").strip() == "0":
            message += "\n(the virtual display answered before the program started and after it ended)"
        if not ok and read("xvfb.log").strip():
            message += "\nX server log:\n  " + "\n  ".join(read("xvfb.log").splitlines()[-15:])
    return ok, message


def compare(stdout, stderr, returncode, expected_out, expected_err, status, unordered,
            driver_failed=False, driver_out=""):
    problems = []
    if not stdout or stdout[0] != BANNER:
        problems.append("first line is not the banner: %r" % (stdout[:1],))
    else:
        stdout = stdout[1:]
    if unordered:
        stdout, expected_out = sorted(stdout), sorted(expected_out)
    if not lines_match(expected_out, stdout):
        problems.append(diff("stdout", expected_out, stdout))
    if expected_err is not None and not lines_match(expected_err, stderr):
        problems.append(diff("stderr", expected_err, stderr))
    if returncode != status:
        problems.append("exit status %d, expected %d" % (returncode, status))
        if stderr:
            problems.append("stderr:\n  " + "\n  ".join(stderr[-20:]))
    if driver_failed:
        problems.append("driver failed:\n  " + "\n  ".join(driver_out.splitlines()[-20:]))
    return not problems, "\n".join(problems)


def diff(name, expected, actual):
    lines = ["%s differs:" % name]
    for i in range(max(len(expected), len(actual))):
        e = expected[i] if i < len(expected) else "<missing>"
        a = actual[i] if i < len(actual) else "<missing>"
        same = e.matches(a) if isinstance(e, Pattern) else e == a
        mark = "  " if same else "! "
        lines.append("%s%3d expected %r" % (mark, i + 1, e))
        if not same:
            lines.append("       actual   %r" % a)
    return "\n".join(lines)


def collect(paths):
    for p in paths:
        if os.path.isdir(p):
            for root, dirs, files in os.walk(p):
                dirs[:] = [d for d in dirs if d not in ("fixtures", "fuzz", "unit")]
                for f in sorted(files):
                    if f.endswith((".k", ".in", ".cmd")):
                        yield os.path.join(root, f)
        else:
            yield p


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("paths", nargs="+")
    a = parser.parse_args()
    binary = os.path.abspath(a.binary)
    failed = 0
    total = 0
    for path in collect(a.paths):
        total += 1
        ok, message = run_one(binary, path)
        if not ok:
            failed += 1
            print("FAIL %s\n%s" % (path, message))
    if total > 1:
        print("%d of %d script tests failed" % (failed, total) if failed else "all %d script tests passed" % total)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
