#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Makes the single-file page velorin.html from the served site: the style, the scripts and the
WebAssembly module (compressed with gzip and written in base64, in a data block that the page
unpacks with the browser's DecompressionStream) go inside index.html, the icon
becomes a data: address, the links that only a served site uses (manifest, touch icon) go, and
the content security policy allows exactly the inlined style and scripts by their SHA-256. The
result asks for nothing, so it works opened from disk.

Usage: inline_page.py SITE_DIR ICON_SVG OUTPUT"""

import base64
import gzip
import hashlib
import re
import sys
from pathlib import Path


def fail(message):
    sys.exit(f"inline_page: {message}")


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def inline_text(text, closing):
    """`text` as the content of an element that ends at `closing` (</script> or </style>)."""
    if re.search(re.escape(closing[:-1]), text, re.IGNORECASE):
        fail(f"an inlined file holds {closing[:-1]}, which would end its element early")
    return text


def main(site, icon, output):
    site = Path(site)
    page = (site / "index.html").read_text(encoding="utf-8")

    def replace(old, new):
        nonlocal page
        if page.count(old) != 1:
            fail(f"index.html must hold {old!r} exactly once")
        page = page.replace(old, new)

    scripts = []
    styles = []
    style = inline_text((site / "page.css").read_text(encoding="utf-8"), "</style>")
    styles.append(style)
    replace('<link rel="stylesheet" href="page.css">', "<style>" + style + "</style>")
    for name in ("velorin.js", "texts.js", "page.js"):
        script = inline_text((site / name).read_text(encoding="utf-8"), "</script>")
        scripts.append(script)
        replace(f'<script src="{name}"></script>', "<script>" + script + "</script>")
    # Base64 of the module itself would need no unpacking, but compresses badly: sent with gzip
    # it would be about 14 % bigger than this.
    packed = gzip.compress((site / "velorin.wasm").read_bytes(), compresslevel=9, mtime=0)
    module = base64.b64encode(packed).decode()
    replace("<script>" + scripts[0], '<script type="application/octet-stream" id="velorin-wasm">'
            + module + "</script>\n<script>" + scripts[0])
    svg = base64.b64encode(Path(icon).read_bytes()).decode()
    replace('<link rel="icon" href="icon.svg" type="image/svg+xml">',
            f'<link rel="icon" href="data:image/svg+xml;base64,{svg}" type="image/svg+xml">')
    replace('<link rel="apple-touch-icon" href="icon-192.png">\n', "")
    replace('<link rel="manifest" href="manifest.webmanifest">\n', "")

    policy = re.search(r'<meta http-equiv="Content-Security-Policy"\s+content="([^"]*)">', page)
    if not policy:
        fail("index.html has no content security policy")
    inline_policy = ("default-src 'none'; script-src " + " ".join(map(digest, scripts))
                     + " 'wasm-unsafe-eval'; style-src " + " ".join(map(digest, styles))
                     + "; img-src data:; base-uri 'none'; form-action 'none'")
    replace(policy.group(1), inline_policy)

    leftover = re.findall(r'<(?:script|link)\b[^>]*\b(?:src|href)="(?!data:)[^"]*"', page)
    if leftover:
        fail(f"index.html still asks for other files: {leftover}")
    Path(output).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
