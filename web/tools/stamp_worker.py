#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the page's service worker: the template with the list of the page's files and a
digest of their names and bytes, so that any change to the page changes the worker.

Usage: stamp_worker.py TEMPLATE OUTPUT SITE_DIR FILE..."""

import hashlib
import json
import sys
from pathlib import Path


def main(template, output, site, *files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        digest.update((Path(site) / name).read_bytes())
    text = Path(template).read_text(encoding="utf-8")
    for placeholder, value in (("@VERSION@", digest.hexdigest()[:16]),
                               ("@FILES@", json.dumps(list(files)))):
        if text.count(placeholder) != 1:
            sys.exit(f"stamp_worker: {template} must hold {placeholder} once")
        text = text.replace(placeholder, value)
    Path(output).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
