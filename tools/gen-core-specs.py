#!/usr/bin/env python3
"""Regenerates the action and native spec blocks of the core boot module
(src/boot/core/1-actions.k and 2-natives.k) from the argument texts in the
natives' registration tables, so the two never disagree on slot order; and
the `system/error` object in src/boot/core/4-system.k from the error
catalogue (src/eval/error_catalogue.def), so its ids and order are the ones
the C++ code uses.

With --output FILE the core boot module is written there instead of
src/boot/modules/core.k, and no file under src/ is changed: CI compares the
result with the committed module.

The one-line descriptions in src/boot/core/docs.txt go into the specs as
strings: a native's description first, an argument's or refinement's right
after its word. The spec parser skips strings, so they never shift a slot."""
import argparse
import glob
import re
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--output", help="write the core boot module here and change nothing else")
options = parser.parse_args()

ACTIONS = """add subtract multiply divide remainder power and~ or~ xor~ same? equal? strict-equal?
not-equal? strict-not-equal? greater? lesser? greater-or-equal? lesser-or-equal? minimum maximum
negate complement absolute random odd? even? negative? positive? zero? head tail head? tail? next
back skip at index? length? pick first second third fourth fifth sixth seventh eighth ninth tenth
last path find select make to copy insert remove change poke clear trim sort""".split()
INFIX = [("+", "add"), ("-", "subtract"), ("*", "multiply"), ("/", "divide"), ("//", "remainder"),
         ("**", "power"), ("and", "and~"), ("or", "or~"), ("xor", "xor~"), ("=?", "same?"),
         ("=", "equal?"), ("==", "strict-equal?"), ("<>", "not-equal?"), ("!=", "not-equal?"),
         ("!==", "strict-not-equal?"), (">", "greater?"), ("<", "lesser?"),
         (">=", "greater-or-equal?"), ("<=", "lesser-or-equal?")]
NATIVES = """alias all any as-string as-binary bind unbind bound? break case catch checksum comment
debase dehex exclude difference disarm do either else enbase exit foreach remove-each form free get
get-env list-env halt if in intersect load loop minimum-of maximum-of mold new-line new-line? not
now access-os parse prin print quit recycle reduce compose construct repeat return reverse save
script? set set-env shift switch throw to-hex trace try type? union unique unless unprotect unset
until use value? while compress decompress secure open close read read-io write-io write update
query wait input? exp log-10 log-2 log-e square-root cosine sine tangent arccosine arcsine
arctangent protect lowercase uppercase entab detab connected? browse launch run set-browser-path
stats get-modes set-modes to-local-file to-kelvo-file encloak decloak create-link do-browser""".split()

rows = {}
for path in glob.glob("src/**/*.cpp", recursive=True):
    text = open(path).read()
    for m in re.finditer(r'\{"([^"]+)",\s*"([^"]*)",\s*\w+\}', text):
        rows.setdefault(m.group(1), m.group(2))


# The running system declares `now` without the /utc of its table row.
DROPPED = {"now": ["/utc"]}

DOCS_PATH = "src/boot/core/docs.txt"


def read_docs(path):
    """NAME<TAB>TEXT and NAME.ARG<TAB>TEXT lines; # starts a comment line."""
    docs = {}
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            key, tab, text = line.partition("\t")
            if not tab or not key or not text.strip():
                sys.exit("%s:%d: expected NAME<TAB>DESCRIPTION" % (path, number))
            if key in docs:
                sys.exit("%s:%d: %s described twice" % (path, number, key))
            docs[key] = text.strip()
    return docs


def kelvo_string(text):
    """The text as a quoted string literal that scans back to the same bytes."""
    if any(ord(c) < 32 or ord(c) > 126 for c in text):
        sys.exit("description %r: use printable ASCII only" % text)
    return '"%s"' % text.replace("^", "^^").replace('"', '^"')


def spec_words(name):
    args = rows.get(name, "value").split()
    return [w for w in args if w not in DROPPED.get(name, [])]


def arg_key(word):
    """A spec word as docs.txt names it: refinements keep their slash, a
    literal or raw argument drops its quote or colon."""
    return word.lstrip("':")


def entry(name, kind):
    items = []
    if name in docs:
        items.append(kelvo_string(docs[name]))
    for word in spec_words(name):
        items.append(word)
        text = docs.get("%s.%s" % (name, arg_key(word)))
        if text is not None:
            items.append(kelvo_string(text))
    return "        %s: %s [%s]" % (name, kind, " ".join(items))


def check_docs():
    """Warns about natives without a description and descriptions that match
    no native or no argument, so docs.txt keeps up with the tables."""
    for name in ACTIONS + NATIVES:
        if name not in docs:
            print("warning: %s has no description in %s" % (name, DOCS_PATH), file=sys.stderr)
    declared = set(ACTIONS + NATIVES)
    for key in docs:
        name, dot, arg = key.partition(".")
        if name not in declared:
            print("warning: %s in %s is not an action or native" % (key, DOCS_PATH), file=sys.stderr)
        elif dot and arg not in {arg_key(w) for w in spec_words(name)}:
            print("warning: %s in %s names no argument of %s" % (key, DOCS_PATH, name), file=sys.stderr)


docs = read_docs(DOCS_PATH)
check_docs()


CATALOGUE_PATH = "src/eval/error_catalogue.def"
ERRORS_BEGIN = "; ---- errors: written by tools/gen-core-specs.py from the error catalogue"
ERRORS_END = "; ---- end of errors"


def error_object(indent):
    """The system/error object from the catalogue's categories and errors."""
    pad = " " * indent
    out = [pad + "error: make object! [", pad + '    comment: "Must be kept in the same order as the C-code"']
    open_category = False
    text = open(CATALOGUE_PATH).read()
    # One macro call per entry; an entry may be wrapped over several lines.
    calls = re.finditer(r'^(KELVO_ERROR(?:_CATEGORY|_RAISED)?)\((.*?)\)\s*$(?=\s*(?:^KELVO_|\Z))',
                        text, re.M | re.S)
    for call in calls:
        kind, args = call.group(1), call.group(2)
        # Line breaks and indentation between the arguments do not count;
        # the message text after R"( is kept as written.
        head, raw, message = args.partition('R"(')
        args = " ".join(head.split()) + (" " if raw and head.strip() else "") + raw + message
        where = "%s:%d" % (CATALOGUE_PATH, text.count("\n", 0, call.start()) + 1)
        if kind == "KELVO_ERROR_CATEGORY":
            m = re.match(r'([\w-]+), (\d+), (nullptr|"(.*)")$', args)
            if not m:
                sys.exit("%s: cannot read this category" % where)
            if open_category:
                out.append(pad + "    ]")
            open_category = m.group(3) != "nullptr"
            if open_category:
                out.append(pad + "    %s: make object! [" % m.group(1))
                out.append(pad + "        code: %s" % m.group(2))
                out.append(pad + '        type: "%s"' % m.group(4))
            else:
                out.append(pad + "    %s: none" % m.group(1))
        elif kind == "KELVO_ERROR":
            m = re.match(r'([\w-]+), "([\w-]+)", R"\((.*)\)"$', args)
            if not m:
                sys.exit("%s: cannot read this error" % where)
            if not open_category:
                sys.exit("%s: error outside a category" % where)
            out.append(pad + "        %s: %s" % (m.group(2), m.group(3)))
    if open_category:
        out.append(pad + "    ]")
    out.append(pad + "]")
    return out


def system_text():
    """4-system.k with its error object written afresh between the markers."""
    lines = open("src/boot/core/4-system.k").read().split("\n")
    try:
        begin = next(i for i, l in enumerate(lines) if l.strip() == ERRORS_BEGIN)
        end = next(i for i, l in enumerate(lines) if l.strip() == ERRORS_END)
    except StopIteration:
        sys.exit("src/boot/core/4-system.k: error object markers missing")
    indent = len(lines[begin]) - len(lines[begin].lstrip())
    return "\n".join(lines[: begin + 1] + error_object(indent) + lines[end:])


texts = {}
texts["1-actions"] = "    ; ---- 1. action specs ------------------------------------------------------\n    [\n"
for name in ACTIONS:
    texts["1-actions"] += entry(name, "action") + "\n"
for op, name in INFIX:
    texts["1-actions"] += '        infix "%s" \'%s\n' % (op, name)
texts["1-actions"] += "    ]\n"
texts["2-natives"] = "    ; ---- 2. native specs ------------------------------------------------------\n    [\n"
for name in NATIVES:
    texts["2-natives"] += entry(name, "native") + "\n"
texts["2-natives"] += "    ]\n"
texts["3-library"] = open("src/boot/core/3-library.k").read()
texts["4-system"] = system_text()

# The core boot module: one comment line, then one block of the four blocks.
module = "; Core boot: action and native specs, core function library, system object.\n[\n"
for part in ("1-actions", "2-natives", "3-library", "4-system"):
    module += texts[part]
module += "]\n"

if options.output:
    with open(options.output, "w") as f:
        f.write(module)
else:
    for part in ("1-actions", "2-natives", "4-system"):
        with open("src/boot/core/%s.k" % part, "w") as f:
            f.write(texts[part])
    with open("src/boot/modules/core.k", "w") as f:
        f.write(module)
