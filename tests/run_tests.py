#!/usr/bin/env python3
"""Runs KELVO script tests through the real kelvo-view binary.

A test is `name.k` with its expectations written inline:
    ; expect: TEXT            one expected standard-output line, in order
    ; expect-stderr: TEXT     one expected standard-error line, in order
    ; expect-stderr-re: RE    one standard-error line matching a regular expression
    ; expect-status: N        expected exit status (default 0)
    ; env: NAME=VALUE         environment for the run
    ; args: ARG ...           arguments placed before the script path
    ; unordered-output        compare standard output ignoring line order (for
                              tests where a started child process also writes)
    ; limit-as-mb: N          address-space limit for the run (skipped under
                              the sanitizers, which reserve huge shadow areas)
Every run gets KELVO_TEST_LIB_DIR, the binary's directory, where the build
puts the shared libraries that tests load (libkelvo-ffi-test.so).
or with `name.out` (and optionally `name.err`) beside it holding the exact
expected output. A command-line test is `name.cmd`: the same expectations,
and `; run: ARG ...` gives the whole argument list (no script path is added). A console test is `name.in`: its text is piped into
kelvo-view started without arguments and stdout is compared with `name.out`.
The banner line that every run prints first is checked and then dropped.
Tests run in their own directory, so relative file names in a script refer
to files beside it.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys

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


def parse_inline(path):
    out, err, status, env, args = [], [], 0, {}, []
    with open(path, "rb") as f:
        for raw in f.read().decode("latin-1").splitlines():
            line = raw.rstrip("\r").lstrip()
            for key in ("; expect: ", "; expect-stderr: ", "; expect-status: ", "; env: ", "; args: ",
                        "; run: ", "; limit-as-mb: ", "; expect-stderr-re: "):
                pos = line.find(key)
                if pos < 0:
                    continue
                text = line[pos + len(key):]
                if key == "; expect: ":
                    out.append(text)
                elif key == "; expect-stderr: ":
                    err.append(text)
                elif key == "; expect-stderr-re: ":
                    err.append(Pattern(text))
                elif key == "; expect-status: ":
                    status = int(text)
                elif key == "; env: ":
                    name, _, value = text.partition("=")
                    env[name] = value
                elif key == "; limit-as-mb: ":
                    env["__limit_as_mb"] = text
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
        limit_mb = extra_env.pop("__limit_as_mb", None)
        if limit_mb and "ASAN_OPTIONS" in os.environ:
            return True, "skipped under the sanitizers"
        if limit_mb:
            import resource
            def preexec(mb=int(limit_mb)):
                resource.setrlimit(resource.RLIMIT_AS, (mb << 20, mb << 20))
        env.update(extra_env)
        if ext == ".cmd":
            cmd = [binary] + (args[0] if args else [])
        else:
            cmd = [binary] + args + [os.path.basename(path)]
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
    problems = []
    if not stdout or stdout[0] != BANNER:
        problems.append("first line is not the banner: %r" % (stdout[:1],))
    else:
        stdout = stdout[1:]
    if unordered:
        stdout, expected_out = sorted(stdout), sorted(expected_out)
    if stdout != expected_out:
        problems.append(diff("stdout", expected_out, stdout))
    if expected_err is not None and not lines_match(expected_err, stderr):
        problems.append(diff("stderr", expected_err, stderr))
    if proc.returncode != status:
        problems.append("exit status %d, expected %d" % (proc.returncode, status))
        if stderr:
            problems.append("stderr:\n  " + "\n  ".join(stderr[-20:]))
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
