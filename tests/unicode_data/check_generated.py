#!/usr/bin/env python3
"""Regenerates the character tables into a temporary folder and compares them with the
committed ones. Exits 77 (skipped) when the Unicode data files are not beside the checkout."""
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
with tempfile.TemporaryDirectory() as out:
    subprocess.run([sys.executable, os.path.join(root, "tools", "gen_unicode_tables.py"),
                    "--ucd", ucd, "--out", out], check=True)
    names = sorted(set(os.listdir(out)) | set(os.listdir(committed)))
    stale = [n for n in names if not (os.path.isfile(os.path.join(out, n))
             and os.path.isfile(os.path.join(committed, n))
             and filecmp.cmp(os.path.join(out, n), os.path.join(committed, n), shallow=False))]
if stale:
    print("generated tables differ from the committed ones:", ", ".join(stale))
    print("regenerate with: python3 tools/gen_unicode_tables.py")
    sys.exit(1)
print(f"{len(names)} generated files are current")
