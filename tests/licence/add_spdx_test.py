#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tools/add_spdx.py on a scratch folder: where the licence line goes in each kind of file, what
it leaves alone, that a second run changes nothing and that --check then finds nothing missing."""
import os
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]
LINE = "SPDX-License-Identifier: MIT"

# (file, content before, content after; None: left as it was)
CASES = [
    ("src/a.cpp", "#include <x>\n", f"// {LINE}\n#include <x>\n"),
    ("src/crlf.h", "#pragma once\r\n", f"// {LINE}\r\n#pragma once\r\n"),
    ("empty.js", "", f"// {LINE}\n"),
    ("scripts/run", "#!/bin/sh\necho hi\n", f"#!/bin/sh\n# {LINE}\necho hi\n"),
    ("scripts/bare", "#!/bin/sh", f"#!/bin/sh\n# {LINE}\n"),
    ("tool.py", "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nx = 1\n",
     f"#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n# {LINE}\nx = 1\n"),
    ("sub/CMakeLists.txt", "add_library(x)\n", f"# {LINE}\nadd_library(x)\n"),
    ("_complete", "#compdef prog\n_prog() {}\n", f"#compdef prog\n# {LINE}\n_prog() {{}}\n"),
    ("app.metainfo.xml.in", '<?xml version="1.0"?>\n<component/>\n',
     f'<?xml version="1.0"?>\n<!-- {LINE} -->\n<component/>\n'),
    ("page.html", "<!DOCTYPE html>\n<html>\n", f"<!DOCTYPE html>\n<!-- {LINE} -->\n<html>\n"),
    ("page.css", "a {}\n", f"/* {LINE} */\na {{}}\n"),
    ("prog.1.scd", "prog(1)\n\n# NAME\n", f"prog(1)\n; {LINE}\n\n# NAME\n"),
    ("bom.cpp", "\ufeffint x;\n", f"\ufeff// {LINE}\nint x;\n"),
    # Left alone: a line of another licence, data, translations, fixtures, generated tables.
    ("vendored.h", "// SPDX-License-Identifier: Apache-2.0\nint x;\n", None),
    ("CMakePresets.json", "{}\n", None),
    ("gui/translations/x_fa.ts", "<TS/>\n", None),
    ("tests/fixtures/case.cpp", "int x;\n", None),
    ("notes.txt", "notes\n", None),
    ("packaging/changelog.in", "velorin (1.0) unstable; urgency=low\n", None),
]


def run(root, *args):
    return subprocess.run([sys.executable, TOOL, "--root", root, *args, *files],
                          capture_output=True, text=True)


failures = []
with tempfile.TemporaryDirectory() as root:
    files = [name for name, _, _ in CASES]
    for name, before, _ in CASES:
        os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(root, name), "w", encoding="utf-8", newline="") as f:
            f.write(before)
    os.chmod(os.path.join(root, "scripts/run"), 0o755)

    first = run(root)
    if first.returncode != 0:
        failures.append(f"first run failed: {first.stdout}{first.stderr}")
    for name, before, after in CASES:
        with open(os.path.join(root, name), encoding="utf-8", newline="") as f:
            got = f.read()
        if got != (before if after is None else after):
            failures.append(f"{name}: got {got!r}")
    if not os.access(os.path.join(root, "scripts/run"), os.X_OK):
        failures.append("scripts/run lost its execute permission")

    second = run(root)
    if second.returncode != 0 or second.stdout:
        failures.append(f"second run changed or reported something: {second.stdout!r}")
    check = run(root, "--check")
    if check.returncode != 0:
        failures.append(f"--check after the run: {check.stdout}")

    # A file lacking the line fails --check, unchanged; so does a text file of no known kind.
    for name, text in [("late.cpp", "int x;\n"), ("strange.frob", "frob\n")]:
        with open(os.path.join(root, name), "w", encoding="utf-8") as f:
            f.write(text)
        files = [name]
        check = run(root, "--check")
        with open(os.path.join(root, name), encoding="utf-8") as f:
            unchanged = f.read() == text
        if check.returncode != 1 or name not in check.stdout or not unchanged:
            failures.append(f"--check on {name}: status {check.returncode}, {check.stdout!r}")
    add = run(root)
    if add.returncode != 1 or "strange.frob" not in add.stdout:
        failures.append(f"a file of no known kind is not reported: {add.stdout!r}")

    # A generated table without its line is reported, never written to.
    generated = "unicode_data/generated/table.h"
    os.makedirs(os.path.join(root, os.path.dirname(generated)))
    with open(os.path.join(root, generated), "w", encoding="utf-8") as f:
        f.write("int table[1];\n")
    files = [generated]
    add = run(root)
    with open(os.path.join(root, generated), encoding="utf-8") as f:
        untouched = f.read() == "int table[1];\n"
    if add.returncode != 1 or "gen_unicode_tables.py" not in add.stdout or not untouched:
        failures.append(f"generated table: status {add.returncode}, {add.stdout!r}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
