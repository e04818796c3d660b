#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Puts the line `SPDX-License-Identifier: MIT` at the top of every source file of Velorin that
lacks one, in the comment syntax of the file's kind; --check only lists the files that lack it.

Usage: python3 tools/add_spdx.py [--check] [--root DIR] [FILE...]

Without FILE arguments the files are those git knows in the checkout at DIR (default: the
repository holding this tool): the tracked ones, and when adding also the new ones not ignored.
Running it again changes nothing. The line goes first, or right after what must stay first: a
shebang, a Python coding line, zsh's #compdef, an XML declaration, an HTML doctype, a manual
page's preamble. A file that names any SPDX licence near its top is left as it is.

Not touched: the generated character tables (the generator writes their own SPDX line; --check
still asks for one), test fixtures, pictures, JSON, Qt's .ts translation files, licence texts and
files whose format has no comments (Debian's changelog and copyright). A text file of a kind this
tool does not know is reported, so that its syntax or its exclusion is added here.

Exit status: 0 done (or, with --check, every file carries the line), 1 files lack the line or
are of an unknown kind, 77 --check without a git checkout (nothing to check).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

LICENCE = "MIT"
TAG = "SPDX-License-Identifier:"
# An SPDX line counts when it is within this many lines of the top.
TOP_LINES = 10

# Comment syntax by kind: (before, after) around the licence line.
LINE_HASH = ("# ", "")
LINE_SLASHES = ("// ", "")
BLOCK_C = ("/* ", " */")
BLOCK_MARKUP = ("<!-- ", " -->")
LINE_SEMICOLON = ("; ", "")  # scdoc

SUFFIXES = {
    ".c": LINE_SLASHES, ".cc": LINE_SLASHES, ".cpp": LINE_SLASHES, ".cxx": LINE_SLASHES,
    ".h": LINE_SLASHES, ".hh": LINE_SLASHES, ".hpp": LINE_SLASHES, ".hxx": LINE_SLASHES,
    ".ipp": LINE_SLASHES, ".inc": LINE_SLASHES, ".js": LINE_SLASHES, ".mjs": LINE_SLASHES,
    ".cjs": LINE_SLASHES,
    ".css": BLOCK_C,
    ".py": LINE_HASH, ".sh": LINE_HASH, ".bash": LINE_HASH, ".zsh": LINE_HASH,
    ".cmake": LINE_HASH, ".yml": LINE_HASH, ".yaml": LINE_HASH, ".toml": LINE_HASH,
    ".cfg": LINE_HASH, ".ini": LINE_HASH, ".conf": LINE_HASH, ".desktop": LINE_HASH,
    ".service": LINE_HASH,
    ".html": BLOCK_MARKUP, ".htm": BLOCK_MARKUP, ".xml": BLOCK_MARKUP, ".md": BLOCK_MARKUP,
    ".qrc": BLOCK_MARKUP, ".ui": BLOCK_MARKUP,
    ".scd": LINE_SEMICOLON,
}
NAMES = {
    "CMakeLists.txt": LINE_HASH, "Makefile": LINE_HASH, "Dockerfile": LINE_HASH,
    ".gitignore": LINE_HASH, ".gitattributes": LINE_HASH, ".clang-format": LINE_HASH,
    ".clang-tidy": LINE_HASH, ".editorconfig": LINE_HASH,
}

# Never touched: not sources, sources with a licence line of their own, or formats without
# comments. Folders end with "/"; the rest are file names or endings.
SKIPPED_FOLDERS = ("tests/fixtures/", "fuzz/corpus/")  # inputs, not sources
SKIPPED_ENDINGS = (
    ".srt", ".expected", ".bin", ".png", ".jpg", ".jpeg", ".gif", ".ico", ".svg", ".webp",
    ".json", ".webmanifest", ".ts", ".qm", ".gz", ".zip", ".wasm", ".ttf", ".otf", ".woff2",
    ".txt",  # data and licence texts; CMakeLists.txt is named above
)
SKIPPED_NAMES = ("LICENSE", "COPYING", "packaging/copyright", "packaging/changelog.in",
                 "py.typed")  # an empty marker file of Python packages
# Generated files carry the licence of their data, written by their generator.
GENERATED_FOLDERS = {"unicode_data/generated/": "python3 tools/gen_unicode_tables.py"}

# Lines that must stay above the licence line.
KEEP_FIRST = (
    re.compile(rb"^#!"),  # shebang
    re.compile(rb"^#compdef\b"),  # zsh completion
    re.compile(rb"^<\?xml\b"),
    re.compile(rb"^<!doctype\b", re.IGNORECASE),
)
CODING = re.compile(rb"^[ \t\f]*#.*?coding[:=]")  # Python's encoding declaration


def kind(path, head):
    """The comment syntax for `path`, whose first bytes are `head`; None to skip it;
    "generated" for a generated file; "unknown" for a text file of no known kind."""
    name = os.path.basename(path)
    if any(path.startswith(folder) for folder in SKIPPED_FOLDERS):
        return None
    for folder in GENERATED_FOLDERS:
        if path.startswith(folder):
            return "generated" if path.endswith(".h") else None
    if path in SKIPPED_NAMES or name in SKIPPED_NAMES:
        return None
    if name in NAMES:
        return NAMES[name]
    if name.endswith(".in"):  # a template: the kind of what it makes
        return kind(path[:-3], head)
    ending = os.path.splitext(name)[1].lower()
    if ending in SKIPPED_ENDINGS:
        return None
    if b"\0" in head:
        return None  # binary
    if ending in SUFFIXES:
        return SUFFIXES[ending]
    if head.startswith(b"#!") or head.startswith(b"#compdef"):
        return LINE_HASH
    return "unknown"


def has_licence_line(data):
    return any(TAG.encode() in line for line in data.splitlines()[:TOP_LINES])


def with_licence_line(data, style, path):
    """`data` with the licence line inserted after the lines that must stay first."""
    bom = b"\xef\xbb\xbf" if data.startswith(b"\xef\xbb\xbf") else b""
    body = data[len(bom):]
    lines = body.splitlines(keepends=True)
    newline = b"\r\n" if lines and lines[0].endswith(b"\r\n") else b"\n"
    keep = 0
    if path.endswith(".scd") and lines:
        keep = 1  # the manual page's preamble, "name(section)", is its first line
    while keep < len(lines) and any(p.match(lines[keep]) for p in KEEP_FIRST):
        keep += 1
    if path.endswith(".py") and keep < min(2, len(lines)) and CODING.match(lines[keep]):
        keep += 1  # it must stay on the first or second line
    if keep and not lines[keep - 1].endswith((b"\n", b"\r")):
        lines[keep - 1] += newline
    line = (style[0] + TAG + " " + LICENCE + style[1]).encode() + newline
    return bom + b"".join(lines[:keep]) + line + b"".join(lines[keep:])


def write_in_place(path, data):
    """Replaces `path` whole with `data`, keeping its permissions."""
    folder = os.path.dirname(path) or "."
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".spdx-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(temporary, os.stat(path).st_mode & 0o7777)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def git_files(root, untracked):
    """The files git knows in the checkout at `root`, relative to it; without a checkout (or
    without git), None and why."""
    try:
        inside = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"],
                                capture_output=True, text=True)
    except OSError as e:
        return None, f"git cannot run: {e}"
    if inside.returncode != 0:
        return None, inside.stderr.strip() or "not a git checkout"
    command = ["git", "-C", root, "ls-files", "-z", "--cached"]
    if untracked:
        command += ["--others", "--exclude-standard"]
    listed = subprocess.run(command, capture_output=True, check=True).stdout
    return sorted({os.fsdecode(p) for p in listed.split(b"\0") if p}), ""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="change nothing; list the files without the line")
    parser.add_argument("--root", default=os.path.dirname(here),
                        help="the checkout (default: the one holding this tool)")
    parser.add_argument("files", nargs="*", help="files relative to the root (default: git's)")
    args = parser.parse_args()

    files, why = (args.files, "") if args.files else git_files(args.root, not args.check)
    if files is None:
        print(f"add_spdx: no files of a git checkout at {args.root} ({why}); name the files")
        return 77 if args.check else 1

    missing, unknown, added = [], [], []
    for path in files:
        path = path.replace(os.sep, "/")
        full = os.path.join(args.root, path)
        if os.path.islink(full) or not os.path.isfile(full):
            continue  # a link is treated where it points, if that is in the checkout
        with open(full, "rb") as f:
            data = f.read()
        style = kind(path, data[:8192])
        if style is None or has_licence_line(data):
            continue
        if style == "unknown":
            unknown.append(path)
        elif style == "generated":
            generator = next(g for folder, g in GENERATED_FOLDERS.items()
                             if path.startswith(folder))
            missing.append(f"{path} (generated: run {generator})")
        elif args.check:
            missing.append(path)
        else:
            write_in_place(full, with_licence_line(data, style, path))
            added.append(path)

    for path in added:
        print(f"added the SPDX line to {path}")
    for path in missing:
        print(f"no SPDX-License-Identifier line at the top of {path}")
    for path in unknown:
        print(f"{path}: a text file of a kind tools/add_spdx.py does not know; add its comment "
              "syntax or its exclusion there")
    if args.check and not missing and not unknown:
        print(f"{len(files)} files checked: every source file carries an SPDX line")
    return 1 if missing or unknown else 0


if __name__ == "__main__":
    sys.exit(main())
