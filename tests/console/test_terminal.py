#!/usr/bin/env python3
"""The console on a terminal: kelvo-view run on a pseudo-terminal, driven
by key presses, with HOME pointed at a fresh directory so the history file
is the test's own.

    python3 tests/console/test_terminal.py --binary build/kelvo-view

Exit status 0 when every session behaves as expected.
"""
import argparse
import os
import pty
import select
import stat
import sys
import tempfile
import termios
import time

TIMEOUT = 30
UP, LEFT, HOME_KEY = "\x1b[A", "\x1b[D", "\x1b[H"
CTRL_D, CTRL_R, CTRL_W, TAB = "\x04", "\x12", "\x17", "\t"


class Failure(Exception):
    pass


class Terminal:
    """One kelvo-view process on a pseudo-terminal."""

    def __init__(self, binary, home, cwd):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm", "K2_SKIP_VIEW": "1"}
        # The sanitizer build's settings reach the program under test.
        env.update({name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")})
        if home is not None:
            env["HOME"] = home
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(cwd)
            os.execve(binary, [binary], env)
        self.seen = ""

    def read_until(self, text):
        """Waits for `text` in the output after what earlier waits consumed."""
        deadline = time.monotonic() + TIMEOUT
        while text not in self.seen:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise Failure("no %r in output; got %r" % (text, self.seen[-400:]))
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                raise Failure("output ended without %r; got %r" % (text, self.seen[-400:]))
            self.seen += chunk.decode("utf-8", "replace")
        self.seen = self.seen[self.seen.index(text) + len(text):]

    def type(self, keys):
        """Types once the editor has the terminal: keys that arrive before,
        while the terminal still reads whole lines, would be edited by the
        terminal instead. The keys go in as the terminal takes them, and
        what the program writes meanwhile (the echo) is read on the way: a
        long line would otherwise fill both directions of the terminal, the
        program waiting to echo and this side waiting to type."""
        deadline = time.monotonic() + TIMEOUT
        while termios.tcgetattr(self.fd)[3] & termios.ICANON:
            if time.monotonic() > deadline:
                raise Failure("the terminal stayed in line mode; got %r" % self.seen[-400:])
            time.sleep(0.01)
        data = keys.encode()
        os.set_blocking(self.fd, False)
        try:
            while data:
                if time.monotonic() > deadline:
                    raise Failure("the program stopped taking keys; got %r" % self.seen[-400:])
                readable, writable, _ = select.select([self.fd], [self.fd], [], 0.1)
                if readable:
                    try:
                        self.seen += os.read(self.fd, 65536).decode("utf-8", "replace")
                    except (BlockingIOError, OSError):
                        pass
                if writable:
                    try:
                        data = data[os.write(self.fd, data[:1024]):]
                    except BlockingIOError:
                        pass
        finally:
            os.set_blocking(self.fd, True)

    def enter(self, keys, expect):
        """Types a line and waits for `expect` and then the next prompt."""
        self.type(keys + "\r")
        self.read_until(expect)
        self.read_until(">> ")

    def finish(self):
        self.type(CTRL_D)
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            done, status = os.waitpid(self.pid, os.WNOHANG)
            if done:
                os.close(self.fd)
                if status != 0:
                    raise Failure("exit status %d" % status)
                return
            if select.select([self.fd], [], [], 0.1)[0]:
                try:
                    os.read(self.fd, 65536)
                except OSError:
                    pass
        os.kill(self.pid, 9)
        raise Failure("did not end at end of input")


def first_session(term):
    """Editing keys, completion and continuation lines."""
    term.read_until(">> ")
    # Left arrows move into the line; Backspace and typing edit it there.
    term.enter("10 * 3" + LEFT * 4 + "\x7f2", "== 36")
    term.enter("7 + 1" + HOME_KEY + "print ", "8")
    term.enter("answer-value: 40 + 2", "== 42")
    # Ctrl-W deletes the word before the cursor.
    term.enter("1 + 2 junk" + CTRL_W, "== 3")
    # Tab completes a word defined in the scope and a file name after %.
    term.enter("answer-v" + TAB + "+ 1", "== 43")
    term.enter("exists? %data-fi" + TAB, "== true")
    # A block over two lines: the first line leaves it open.
    term.type("length? [1 2\r")
    term.read_until(".. ")
    term.enter("3]", "== 3")
    term.type("{two\r")
    term.read_until(".. ")
    term.enter("lines}", '== "two^/lines"')
    term.enter('print "last of one"', "last of one")


def second_session(term):
    """The history of the first session, by arrow and by search."""
    term.read_until(">> ")
    term.enter(UP, "last of one")
    term.enter(CTRL_R + "40 +" + "\r", "== 42")


def run_sessions(binary):
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as work:
        open(os.path.join(work, "data-file.txt"), "w").close()
        history = os.path.join(home, ".kelvo_history")
        for session in (first_session, second_session):
            term = Terminal(binary, home, work)
            session(term)
            term.finish()
            mode = stat.S_IMODE(os.stat(history).st_mode)
            if mode != 0o600:
                raise Failure("history file mode %o after %s" % (mode, session.__name__))
        lines = open(history).read().splitlines()
        for expected in ("answer-value: 40 + 2", "length? [1 2", "3]", 'print "last of one"'):
            if expected not in lines:
                raise Failure("%r not in the history file %r" % (expected, lines))


def bad_history_cases(binary):
    """History files and homes the console cannot use as they are."""
    cases = [
        # name, history file contents (None: none), expected console note, home usable
        ("corrupt entries", b"good line\n\x00\x01garbage\n" + b"x" * 20000 + b"\n", "** History: skipped", True),
        ("directory in its place", None, "** History: cannot read", True),
        ("no home", None, None, False),
    ]
    for name, contents, note, home_usable in cases:
        with tempfile.TemporaryDirectory() as home:
            history = os.path.join(home, ".kelvo_history")
            if contents is not None:
                with open(history, "wb") as f:
                    f.write(contents)
            elif note:
                os.mkdir(history)
            term = Terminal(binary, home if home_usable else None, home)
            try:
                if note:
                    term.read_until(note)
                term.read_until(">> ")
                term.enter("1 + 1", "== 2")
                if contents is not None:
                    term.enter(UP + UP, "good line")
                term.finish()
            except Failure as failure:
                raise Failure("%s: %s" % (name, failure))
            if contents is not None:
                kept = open(history, "rb").read().splitlines()
                if kept != [b"good line", b"1 + 1", b"good line"]:
                    raise Failure("%s: history file now %r" % (name, kept))


def long_line_case(binary):
    """A line far longer than the piped console's buffer is read whole."""
    with tempfile.TemporaryDirectory() as home:
        term = Terminal(binary, home, home)
        term.read_until(">> ")
        term.enter('length? "' + "y" * 20000 + '"', "== 20000")
        term.finish()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    failures = []
    for check in (run_sessions, bad_history_cases, long_line_case):
        try:
            check(binary)
        except Failure as failure:
            failures.append("%s: %s" % (check.__name__, failure))
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
