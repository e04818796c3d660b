#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Pictures of the same subtitle as each kind of screen draws each kind of file: one row for each
target Velorin writes (plain, tv, player, traditional), one column for each kind of screen (a TV
that neither joins letters nor writes right to left; a player that starts every line left to
right; a player that takes the direction from the first letter; a right-to-left renderer).

The rows are the command line's own output (velorin text --for TARGET). Each cell is drawn by
headless Chromium as that screen would: no reordering and no joining for the TV (the code points
left to right, each letter on its own), the bidirectional algorithm with the paragraph's direction
forced, or found from the first strong letter, for the others. Whether a cell is right is decided
by FriBidi, the same algorithm the tests use as screen model: a cell is right when it draws the
letters of the ordinary line on a right-to-left renderer, in the same places.

Usage: tools/screen_pictures.py --velorin build/dev/cli/velorin [--lang fa|ar|en] [--out DIR]
Writes DIR/screens-LANG.png (DIR: docs). Needs Debian's chromium and libfribidi0."""

import argparse
import base64
import ctypes
import ctypes.util
import html
import shutil
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
TARGETS = ("plain", "tv", "player", "traditional")
SCREENS = ("tv", "ltr", "first", "rtl")

# The line drawn: a dialogue of two lines, with the leading dash and the full stop that land on
# the wrong side on players that start lines left to right.
SAMPLES = {
    "fa": ["- کجا بودی؟", "- خانه بودم، پیش مادرم."],
    "ar": ["- أين كنت؟", "- كنت في البيت، عند أمي."],
}
SAMPLES["en"] = SAMPLES["fa"]

PLAYERS = ("Plex", "Jellyfin", "Kodi", "Android TV")


def ltr(text):
    """`text` in a left-to-right isolate, inside right-to-left words."""
    return "\u2066" + text + "\u2069"


WORDS = {
    "fa": {
        "dir": "rtl",
        "corner": "فایل ↓ / نمایشگر →",
        "targets": {
            "plain": "متن ساده برای ویرایشگرها",
            "tv": "برای تلویزیون‌ها و گیرنده‌ها",
            "player": "برای پخش‌کننده‌ها",
            "traditional": "سنتی (بی نشانهٔ جهت)",
        },
        "screens": {
            "tv": "تلویزیون یا گیرنده‌ای که فارسی را نمی‌شناسد",
            "ltr": "پخش‌کننده‌ای که هر سطر را از چپ شروع می‌کند (" + "، ".join(
                ltr(name) for name in PLAYERS) + ")",
            "first": "پخش‌کننده‌ای که جهت را از نخستین حرف می‌گیرد",
            "rtl": "ویرایشگر یا نمایشگر راست‌به‌چپ",
        },
        "right": "درست",
        "wrong": "نادرست",
    },
    "ar": {
        "dir": "rtl",
        "corner": "الملف ↓ / الشاشة ←",
        "targets": {
            "plain": "نص عادي للمحررات",
            "tv": "للتلفزيونات وأجهزة الاستقبال",
            "player": "للمشغلات",
            "traditional": "تقليدي (بلا علامات اتجاه)",
        },
        "screens": {
            "tv": "تلفزيون أو جهاز استقبال لا يعرف العربية",
            "ltr": "مشغل يبدأ كل سطر من اليسار (" + " و".join(ltr(name) for name in PLAYERS)
                   + ")",
            "first": "مشغل يأخذ الاتجاه من أول حرف",
            "rtl": "محرر أو عارض من اليمين إلى اليسار",
        },
        "right": "صحيح",
        "wrong": "خطأ",
    },
    "en": {
        "dir": "ltr",
        "corner": "file ↓ / screen →",
        "targets": {
            "plain": "Plain text for editors",
            "tv": "For TVs and set-top boxes",
            "player": "For players",
            "traditional": "Traditional (no direction marks)",
        },
        "screens": {
            "tv": "TV or set-top box without Persian support",
            "ltr": "Player that starts every line at the left (Plex, Jellyfin, Kodi, Android TV)",
            "first": "Player that takes the direction from the first letter",
            "rtl": "Right-to-left editor or renderer",
        },
        "right": "right",
        "wrong": "wrong",
    },
}

MARKS = {0x200E, 0x200F, 0x061C} | set(range(0x202A, 0x202F)) | set(range(0x2066, 0x206A))


# --- The screen model: FriBidi ----------------------------------------------------------------

class FriBidi:
    PAR = {"ltr": 0x110, "rtl": 0x111, "first": 0x40}

    def __init__(self):
        name = ctypes.util.find_library("fribidi") or "libfribidi.so.0"
        self.lib = ctypes.CDLL(name)
        self.lib.fribidi_log2vis.restype = ctypes.c_int8

    def visual(self, line, screen):
        """What a bidi screen draws for one line, left to right (letters shaped by FriBidi's
        Arabic joining, brackets mirrored), marks left out."""
        codes = [ord(c) for c in line]
        n = len(codes)
        if n == 0:
            return ""
        logical = (ctypes.c_uint32 * n)(*codes)
        visual = (ctypes.c_uint32 * n)()
        base = ctypes.c_uint32(self.PAR[screen])
        if self.lib.fribidi_log2vis(logical, n, ctypes.byref(base), visual, None, None, None) == 0:
            raise RuntimeError("fribidi_log2vis failed")
        return "".join(chr(c) for c in visual if c not in MARKS)


# The letters that the letter options write one for another, drawn alike: yeh with or without
# dots below (the TV's forms of Persian yeh are those of alef maksura), and keheh and kaf.
LETTER_VARIANTS = str.maketrans({"\u064A": "\u06CC", "\u0649": "\u06CC", "\u0643": "\u06A9"})


def folded(text):
    """Letters as drawn, with their joining forms told apart by shape only: presentation forms
    become the letters they are forms of, and letter variants one letter."""
    return unicodedata.normalize("NFKC", text).translate(LETTER_VARIANTS)


def has_unjoined_letters(text):
    """Whether a screen that does not join letters would draw some letter on its own that joins
    in the original: any Arabic-script letter not in a presentation form."""
    return any(0x0620 <= ord(c) <= 0x06FF and unicodedata.category(c) == "Lo" for c in text)


def drawn_right(fribidi, lines, original, screen):
    expected = [folded(fribidi.visual(line, "rtl")) for line in original]
    if screen == "tv":
        shown = ["".join(c for c in line if ord(c) not in MARKS) for line in lines]
        if any(has_unjoined_letters(line) for line in shown):
            return False
        return [folded(line) for line in shown] == expected
    return [folded(fribidi.visual(line, screen)) for line in lines] == expected


# --- Drawing: headless Chromium -----------------------------------------------------------------

def cell_lines(lines, screen):
    # The TV draws each code point as it comes, left to right, on its own: a zero-width non-joiner
    # between code points keeps the browser from joining them. It knows no direction marks (they
    # draw as nothing here), so the browser must not see them either.
    if screen == "tv":
        return ["\u200C".join(c for c in line if ord(c) not in MARKS) for line in lines]
    return lines


STYLE = {
    "tv": "direction:ltr;unicode-bidi:bidi-override;text-align:left",
    "ltr": "direction:ltr;unicode-bidi:isolate;text-align:left",
    "first": "unicode-bidi:plaintext;text-align:start",
    "rtl": "direction:rtl;unicode-bidi:isolate;text-align:right",
}


def page(lang, rows, verdicts):
    words = WORDS[lang]
    out = [f'<!doctype html><html lang="{lang}" dir="{words["dir"]}"><meta charset="utf-8">',
           "<style>",
           "body{margin:0;padding:16px;background:#fff;font:15px 'Noto Sans Arabic','Noto Sans',"
           "'DejaVu Sans',sans-serif;color:#111;width:max-content}",
           "table{border-collapse:collapse}",
           "th,td{border:1px solid #999;padding:8px 10px;vertical-align:top}",
           "th{background:#eef2f6;font-weight:600;max-width:200px}",
           ".screen{background:#111;color:#fff;padding:8px 12px;min-width:210px;width:max-content;"
           "font:20px 'Noto Sans Arabic','DejaVu Sans',sans-serif}",
           ".screen div{white-space:pre}",
           ".ok{color:#0a6b2e;font-weight:700}.bad{color:#b00020;font-weight:700}",
           "</style><body><table>"]
    out.append(f"<tr><th>{html.escape(words['corner'])}</th>")
    for screen in SCREENS:
        out.append(f"<th>{html.escape(words['screens'][screen])}</th>")
    out.append("</tr>")
    for target in TARGETS:
        out.append(f"<tr><th>{html.escape(words['targets'][target])}"
                   f'<br><code dir="ltr">{target}</code></th>')
        for screen in SCREENS:
            drawn = "".join(f'<div style="{STYLE[screen]}">{html.escape(line)}</div>'
                            for line in cell_lines(rows[target], screen))
            right = verdicts[(target, screen)]
            mark = (f'<span class="ok">✓ {words["right"]}</span>' if right else
                    f'<span class="bad">✗ {words["wrong"]}</span>')
            out.append(f'<td><div class="screen">{drawn}</div>{mark}</td>')
        out.append("</tr>")
    out.append("</table></body></html>")
    return "\n".join(out)


def converted(velorin, target, lines):
    done = subprocess.run([velorin, "text", "--for", target], input="\n".join(lines) + "\n",
                          capture_output=True, text=True, encoding="utf-8", check=True)
    return done.stdout.lstrip("\ufeff").splitlines()


def screenshot(html_text, out):
    from selenium import webdriver  # Debian's python3-selenium with chromium-driver

    work = Path(tempfile.mkdtemp(prefix="velorin-screens-"))
    try:
        source = work / "screens.html"
        source.write_text(html_text, encoding="utf-8")
        options = webdriver.ChromeOptions()
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                     f"--user-data-dir={work / 'profile'}"):
            options.add_argument(flag)
        driver = webdriver.Chrome(options=options)
        try:
            driver.get(source.as_uri())
            width, height = driver.execute_script(
                "const r = document.body.getBoundingClientRect(); return [r.width, r.height];")
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": int(width) + 1, "height": int(height) + 1, "deviceScaleFactor": 1,
                "mobile": False})
            shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            Path(out).write_bytes(base64.b64decode(shot["data"]))
        finally:
            driver.quit()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velorin", required=True, help="the command line to convert with")
    parser.add_argument("--lang", choices=sorted(WORDS), default="en")
    parser.add_argument("--out", default=str(REPO / "docs"))
    parser.add_argument("--html", help="also keep the page drawn, at this path")
    args = parser.parse_args()
    original = SAMPLES[args.lang]
    rows = {target: converted(args.velorin, target, original) for target in TARGETS}
    fribidi = FriBidi()
    verdicts = {(target, screen): drawn_right(fribidi, rows[target], original, screen)
                for target in TARGETS for screen in SCREENS}
    text = page(args.lang, rows, verdicts)
    if args.html:
        Path(args.html).write_text(text, encoding="utf-8")
    out = Path(args.out) / f"screens-{args.lang}.png"
    screenshot(text, out)
    for target in TARGETS:
        marks = " ".join("✓" if verdicts[(target, s)] else "✗" for s in SCREENS)
        print(f"{target:12} {marks}")
    print(f"screen_pictures: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
