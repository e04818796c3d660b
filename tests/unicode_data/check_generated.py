#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Regenerates the character tables into a temporary folder and compares them with the
committed ones (every header in the folder; the licence text beside them is not generated but
must be there). Exits 77 (skipped) when the Unicode data files are not beside the checkout."""
import filecmp
import os
import subprocess
import sys
import tempfile

root = sys.argv[1]
ucd = os.environ.get("VELORIN_UCD_DIR", os.path.join(root, "..", "shared", "ucd-6.1.0"))
if not os.path.isfile(os.path.join(ucd, "UnicodeData.txt")):
    print(f"skipped: no Unicode data at {ucd}")
    sys.exit(77)
committed = os.path.join(root, "unicode_data", "generated")
if not os.path.isfile(os.path.join(committed, "LICENSE-Unicode.txt")):
    print("the licence of the Unicode data, LICENSE-Unicode.txt, is missing beside the tables")
    sys.exit(1)
with tempfile.TemporaryDirectory() as out:
    subprocess.run([sys.executable, os.path.join(root, "tools", "gen_unicode_tables.py"),
                    "--ucd", ucd, "--out", out], check=True)
    names = sorted(n for n in set(os.listdir(out)) | set(os.listdir(committed))
                   if n.endswith(".h"))
    stale = [n for n in names if not (os.path.isfile(os.path.join(out, n))
             and os.path.isfile(os.path.join(committed, n))
             and filecmp.cmp(os.path.join(out, n), os.path.join(committed, n), shallow=False))]
if stale:
    print("generated tables differ from the committed ones:", ", ".join(stale))
    print("regenerate with: python3 tools/gen_unicode_tables.py")
    sys.exit(1)
print(f"{len(names)} generated files are current")
