#!/usr/bin/env python3
"""Regenerates the action and native spec blocks of the core boot module
(src/boot/core/1-actions.k and 2-natives.k) from the argument texts in the
natives' registration tables, so the two never disagree on slot order.

The one-line descriptions in src/boot/core/docs.txt go into the specs as
strings: a native's description first, an argument's or refinement's right
after its word. The spec parser skips strings, so they never shift a slot."""
import glob
import re
import sys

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


with open("src/boot/core/1-actions.k", "w") as f:
    f.write("    ; ---- 1. action specs ------------------------------------------------------\n    [\n")
    for name in ACTIONS:
        f.write(entry(name, "action") + "\n")
    for op, name in INFIX:
        f.write('        infix "%s" \'%s\n' % (op, name))
    f.write("    ]\n")
with open("src/boot/core/2-natives.k", "w") as f:
    f.write("    ; ---- 2. native specs ------------------------------------------------------\n    [\n")
    for name in NATIVES:
        f.write(entry(name, "native") + "\n")
    f.write("    ]\n")

# The core boot module: one comment line, then one block of the four blocks.
parts = ["src/boot/core/%s.k" % n for n in ("1-actions", "2-natives", "3-library", "4-system")]
with open("src/boot/modules/core.k", "w") as f:
    f.write("; Core boot: action and native specs, core function library, system object.\n[\n")
    for p in parts:
        f.write(open(p).read())
    f.write("]\n")
