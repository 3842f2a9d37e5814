#!/usr/bin/env python3
"""Benchmark suite: KELVO against Python 3, Lua 5.4 and Tcl 8.6.

Each benchmark is a folder under bench/ holding the same program four times,
<name>.k, <name>.py, <name>.lua and <name>.tcl: the same algorithm on the
same data, each printing one short checksum line. The start-up benchmark has
no programs; it times each interpreter doing nothing (`kelvo-view --do
"quit"`, `python3 -c pass`, `lua5.4 -e ""`, `tclsh8.6` reading an empty
standard input).

Every program is run with every interpreter found: one warm-up run, then
five timed runs (the start-up benchmark, being so short, gets four times as
many). A run's time is the whole process's wall time, taken with
time.perf_counter around subprocess.run, and its CPU time (user + system),
the growth of the finished children's resource usage over the run. The
table shows each interpreter's median wall time, KELVO's ratio to Python in
wall time and in CPU time, and at the end the geometric means of those
ratios. The checksum lines are compared with Python's (KELVO's
banner line is left out of the comparison): a time marked "!" belongs to a
program whose output differs, and the differences are listed under the
table. A run that fails (non-zero status, a "** Script error" report, a
time-out) shows as "error" or "timeout". An interpreter that is not
installed, or has no program for a benchmark, shows as "-" and is skipped.

With --interleaved the interpreters run in turn instead (python, kelvo,
lua, tcl, python, kelvo, ...), and KELVO's ratios are the medians of the
ratios of the rounds, so that one slow phase of the machine does not decide
a row.

The suite is a report, not a test: it exits 0 however slow KELVO is.

    python3 bench/run.py --binary build/kelvo-view
    python3 bench/run.py --binary build/kelvo-view --quick fib sort_int
    python3 bench/run.py --binary build/kelvo-view --interleaved
"""

import argparse
import math
import os
import resource
import shutil
import statistics
import subprocess
import sys
import time

BENCH_DIR = os.path.dirname(os.path.abspath(__file__))

# In the order the table shows them.
BENCHMARKS = [
    ("startup", "interpreter start-up, doing nothing"),
    ("fib", "recursive fib 27"),
    ("loop", "integer arithmetic in a 3,000,000-pass loop"),
    ("refinements", "800,000 calls with optional refinements / arguments"),
    ("strbuild", "1,000,000 characters appended one by one"),
    ("block", "500,000 appends, picks and foreach passes"),
    ("object", "object field reads and writes, 1,000,000 passes"),
    ("remake", "a function made again and called, 200,000 passes"),
    ("parse", "tokenizing a 1 MB text (parse / re / patterns / regexp)"),
    ("sort_int", "sorting 200,000 integers"),
    ("sort_str", "sorting 200,000 strings"),
    ("find", "substring search over a 1 MB text"),
    ("draw", "10,000 anti-aliased shapes, 100,000 aliased lines, 512x512 (python: PIL ImageDraw)"),
]

STARTUP_RUN_FACTOR = 4
BANNER_PREFIX = "KELVO 2 clone -- "


class Interpreter:
    def __init__(self, key, label, executable, extension, startup_args, startup_input=None):
        self.key = key
        self.label = label
        self.executable = executable
        self.extension = extension
        self.startup_args = startup_args
        self.startup_input = startup_input

    def command(self, benchmark):
        if benchmark == "startup":
            return [self.executable] + self.startup_args
        return [self.executable, os.path.join(BENCH_DIR, benchmark, benchmark + self.extension)]

    def stdin_text(self, benchmark):
        return self.startup_input if benchmark == "startup" else None


def find_python():
    # The system interpreter, not a version manager's shim, which would add
    # its own start-up time to every run.
    if os.access("/usr/bin/python3", os.X_OK):
        return "/usr/bin/python3"
    return shutil.which("python3")


def find_interpreters(kelvo_binary):
    kelvo = os.path.abspath(kelvo_binary) if os.access(kelvo_binary, os.X_OK) else None
    return [
        Interpreter("kelvo", "kelvo", kelvo, ".k", ["--do", "quit"]),
        Interpreter("python", "python", find_python(), ".py", ["-c", "pass"]),
        Interpreter("lua", "lua", shutil.which("lua5.4"), ".lua", ["-e", ""]),
        Interpreter("tcl", "tcl", shutil.which("tclsh8.6"), ".tcl", [], ""),
    ]


class Outcome:
    """The result of timing one benchmark with one interpreter: the median
    wall and CPU seconds of its runs."""

    def __init__(self, median=None, output=None, failure=None, cpu_median=None):
        self.median = median
        self.cpu_median = cpu_median
        self.output = output
        self.failure = failure
        self.mismatch = False


def normalized_output(interpreter, stdout):
    lines = stdout.splitlines()
    if interpreter.key == "kelvo" and lines and lines[0].startswith(BANNER_PREFIX):
        lines = lines[1:]
    return "\n".join(line.rstrip() for line in lines).strip()


def clean_environment():
    # KELVO's own K2_ variables (a loop cap, traces) would change what is
    # timed, so the programs never see them.
    return {name: value for name, value in os.environ.items() if not name.startswith("K2_")}


def children_cpu_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run_once(interpreter, benchmark, timeout):
    """Runs the program once; returns ((wall, cpu) seconds, output, failure
    text or None)."""
    command = interpreter.command(benchmark)
    cpu_start = children_cpu_seconds()
    start = time.perf_counter()
    try:
        completed = subprocess.run(
            command,
            cwd=os.path.join(BENCH_DIR, benchmark) if benchmark != "startup" else BENCH_DIR,
            input=interpreter.stdin_text(benchmark),
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            errors="replace",
            timeout=timeout,
            env=clean_environment(),
        )
    except subprocess.TimeoutExpired:
        return None, None, "timeout"
    except OSError as error:
        return None, None, "error: %s" % error
    seconds = (time.perf_counter() - start, children_cpu_seconds() - cpu_start)
    if completed.returncode != 0:
        return seconds, None, "error: status %d: %s" % (completed.returncode, completed.stderr.strip()[:200])
    if "** Script error" in completed.stderr:
        return seconds, None, "error: %s" % completed.stderr.strip()[:200]
    return seconds, normalized_output(interpreter, completed.stdout), None


def time_benchmark(interpreter, benchmark, runs, warmups, timeout):
    if benchmark != "startup" and not os.path.exists(interpreter.command(benchmark)[1]):
        return None  # a benchmark some languages have no program for (draw)
    output = None
    for _ in range(warmups):
        _, output, failure = run_once(interpreter, benchmark, timeout)
        if failure:
            return Outcome(failure=failure)
    times = []
    for _ in range(runs):
        seconds, output, failure = run_once(interpreter, benchmark, timeout)
        if failure:
            return Outcome(failure=failure)
        times.append(seconds)
    return Outcome(statistics.median(t[0] for t in times), output,
                   cpu_median=statistics.median(t[1] for t in times))


def time_interleaved(interpreters, benchmark, runs, warmups, timeout):
    """Times every interpreter in turn, run after run (python, kelvo, lua,
    tcl, python, kelvo, ...), so that a slow phase of the machine falls on
    every column alike. Returns the outcomes and KELVO's per-round ratios to
    Python, as (wall, cpu) pairs."""
    present = [i for i in interpreters
               if i.executable is not None
               and (benchmark == "startup" or os.path.exists(i.command(benchmark)[1]))]
    order = sorted(present, key=lambda i: 0 if i.key == "python" else 1)
    times = {i.key: [] for i in order}
    outputs = {}
    failures = {}
    for round_number in range(warmups + runs):
        for interpreter in order:
            if interpreter.key in failures:
                continue
            seconds, output, failure = run_once(interpreter, benchmark, timeout)
            if failure:
                failures[interpreter.key] = failure
                continue
            outputs[interpreter.key] = output
            if round_number >= warmups:
                times[interpreter.key].append(seconds)
    outcomes = {}
    for interpreter in order:
        key = interpreter.key
        if key in failures:
            outcomes[key] = Outcome(failure=failures[key])
        else:
            outcomes[key] = Outcome(statistics.median(t[0] for t in times[key]), outputs.get(key),
                                    cpu_median=statistics.median(t[1] for t in times[key]))
    ratios = []
    if "kelvo" not in failures and "python" not in failures and "kelvo" in times and "python" in times:
        ratios = [(k[0] / p[0], k[1] / p[1]) for k, p in zip(times["kelvo"], times["python"])
                  if p[0] > 0 and p[1] > 0]
    return outcomes, ratios


def mark_mismatches(outcomes, interpreters):
    """Compares every output with Python's, or with the first one there is."""
    finished = [i.key for i in interpreters if outcomes.get(i.key) and outcomes[i.key].output is not None]
    if not finished:
        return None
    reference_key = "python" if "python" in finished else finished[0]
    reference = outcomes[reference_key].output
    for key in finished:
        if outcomes[key].output != reference:
            outcomes[key].mismatch = True
    return reference_key


def format_time(outcome):
    if outcome is None:
        return "-"
    if outcome.failure:
        return "timeout" if outcome.failure == "timeout" else "error"
    return "%.3fs%s" % (outcome.median, "!" if outcome.mismatch else "")


def usable(outcome):
    return outcome is not None and outcome.failure is None and not outcome.mismatch


def print_table(headers, rows):
    """The first column left-aligned, the others right-aligned."""
    widths = [max(len(row[c]) for row in [headers] + rows) for c in range(len(headers))]

    def line(cells):
        return "  ".join(cell.ljust(widths[c]) if c == 0 else cell.rjust(widths[c]) for c, cell in enumerate(cells))

    print(line(headers))
    print("  ".join("-" * width for width in widths))
    for row in rows:
        print(line(row))


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="KELVO benchmark suite (a report; always exits 0).")
    parser.add_argument("--binary", default="build/kelvo-view", help="the kelvo-view binary to time")
    parser.add_argument("--runs", type=int, default=5, help="timed runs per program (default 5)")
    parser.add_argument("--warmup", type=int, default=1, help="untimed runs before them (default 1)")
    parser.add_argument("--quick", action="store_true", help="smoke check: 1 run, no warm-up")
    parser.add_argument("--interleaved", action="store_true",
                        help="run the interpreters in turn (python, kelvo, ..., python, kelvo, ...) "
                             "and take KELVO's ratio as the median of the per-round ratios")
    parser.add_argument("--timeout", type=float, default=300.0, help="seconds before a run is abandoned")
    parser.add_argument("benchmarks", nargs="*", help="names of the benchmarks to run (default: all)")
    arguments = parser.parse_args(argv)
    if arguments.quick:
        arguments.runs, arguments.warmup = 1, 0
    arguments.runs = max(1, arguments.runs)
    arguments.warmup = max(0, arguments.warmup)
    known = [name for name, _ in BENCHMARKS]
    unknown = [name for name in arguments.benchmarks if name not in known]
    if unknown:
        parser.error("unknown benchmark(s) %s; known: %s" % (", ".join(unknown), ", ".join(known)))
    return arguments


def main(argv):
    arguments = parse_arguments(argv)
    interpreters = find_interpreters(arguments.binary)
    selected = [(name, text) for name, text in BENCHMARKS if not arguments.benchmarks or name in arguments.benchmarks]

    for interpreter in interpreters:
        if interpreter.executable is None:
            print("note: %s not found; its column shows \"-\"" % interpreter.label, file=sys.stderr)

    results = []
    notes = []
    for name, _ in selected:
        print("running %s ..." % name, file=sys.stderr, flush=True)
        runs = arguments.runs
        if name == "startup" and not arguments.quick:
            runs *= STARTUP_RUN_FACTOR
        outcomes = {}
        paired = None
        if arguments.interleaved:
            outcomes, paired = time_interleaved(interpreters, name, runs, arguments.warmup, arguments.timeout)
            for interpreter in interpreters:
                outcome = outcomes.get(interpreter.key)
                if outcome is not None and outcome.failure:
                    notes.append("%s: %s %s" % (name, interpreter.label, outcome.failure))
        else:
            for interpreter in interpreters:
                if interpreter.executable is None:
                    continue
                outcome = time_benchmark(interpreter, name, runs, arguments.warmup, arguments.timeout)
                if outcome is None:
                    continue
                outcomes[interpreter.key] = outcome
                if outcome.failure:
                    notes.append("%s: %s %s" % (name, interpreter.label, outcome.failure))
        reference_key = mark_mismatches(outcomes, interpreters)
        for key, outcome in outcomes.items():
            if outcome.mismatch:
                notes.append("%s: %s printed %r, %s printed %r"
                             % (name, key, outcome.output, reference_key, outcomes[reference_key].output))
        results.append((name, outcomes, paired))

    headers = ["benchmark"] + [i.label for i in interpreters] + ["kelvo/python", "cpu"]
    rows = []
    ratios = []
    for name, outcomes, paired in results:
        row = [name] + [format_time(outcomes.get(i.key)) for i in interpreters]
        kelvo, python = outcomes.get("kelvo"), outcomes.get("python")
        if usable(kelvo) and usable(python) and python.median > 0 and python.cpu_median > 0:
            if paired:
                ratio = (statistics.median(r[0] for r in paired), statistics.median(r[1] for r in paired))
            else:
                ratio = (kelvo.median / python.median, kelvo.cpu_median / python.cpu_median)
            ratios.append(ratio)
            row += ["%.2f" % ratio[0], "%.2f" % ratio[1]]
        else:
            row += ["-", "-"]
        rows.append(row)

    print_table(headers, rows)
    print()
    if ratios:
        def geometric_mean(values):
            return math.exp(sum(math.log(v) for v in values) / len(values))

        print("geometric mean of kelvo/python: %.2f wall, %.2f cpu (over %d benchmarks)"
              % (geometric_mean([r[0] for r in ratios]), geometric_mean([r[1] for r in ratios]), len(ratios)))
    else:
        print("geometric mean of kelvo/python: - (no benchmark ran with both)")
    startup_runs = arguments.runs * (1 if arguments.quick else STARTUP_RUN_FACTOR)
    print("times are medians of %d run(s) (start-up: %d) after %d warm-up(s), whole-process wall time;"
          % (arguments.runs, startup_runs, arguments.warmup))
    print("cpu is the ratio of user + system time")
    if arguments.interleaved:
        print("interpreters run in turn, round after round; the ratios are the medians of the rounds' ratios")
    if notes:
        print()
        for note in notes:
            print("! " + note)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
