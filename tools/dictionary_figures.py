#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How right the dictionary's half-spaces are, measured as a user meets them.

Each Persian text is written as a subtitle, converted for a TV (`velorin convert`, full), turned
back without and with the dictionary (`velorin unconvert --force`, `--dictionary`), and the
three are compared position by position on the lines whose lengths agree: a half-space the
dictionary put where the plain turn-back has a space is "put back", and "right" when the
original has a half-space there. A file is "worse" when it differs from its original in more
positions with the dictionary than without.

The texts come in three parts, so that a rule is tuned on one and measured on the others:
  tuning   fa-utf16le and fa-cp1256 of the shared corpus, the first 1,500 lines of
           lines-fa-sample.txt, six Debian catalogues;
  heldout  fa-utf8bom-tags, fa-utf8-nobom, the last 1,500 sample lines, eight catalogues;
  fresh    four small Debian catalogues and five Qt translations (qtbase, qtdeclarative,
           qtmultimedia of Qt 6; qtxmlpatterns, qtscript of Qt 5), used for neither.
Lines are compared by their letters and the spaces and half-spaces between them
(letters_and_gaps). The sample lines are split into the lines with a half-space and those without, each taken as a
file (writers who type half-spaces and writers who type spaces). A catalogue's translations
(msgunfmt) with Arabic script become one cue per line.

  tools/dictionary_figures.py VELORIN PART...     e.g. build/default/cli/velorin tuning
Needs ../shared/corpus, msgunfmt (gettext), lconvert (Qt 6) and the Persian dictionary
(myspell-fa).
"""
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT.parent / "shared" / "corpus"
CATALOGUES = pathlib.Path("/usr/share/locale/fa/LC_MESSAGES")
HALF_SPACE = "\u200c"

SPLITS = {
    "tuning": {
        "corpus": [("fa-utf16le.srt", "utf-16"), ("fa-cp1256.srt", "cp1256")],
        "sample": slice(0, 1500),
        "catalogues": ["glib20", "gtk20", "at-spi2-core", "iso_3166-1", "libhandy", "iso_639-2"],
    },
    "heldout": {
        "corpus": [("fa-utf8bom-tags.srt", "utf-8-sig"), ("fa-utf8-nobom.srt", "utf-8-sig")],
        "sample": slice(1500, 3000),
        "catalogues": ["gtk30", "gtk30-properties", "gtk20-properties", "gdk-pixbuf", "avahi",
                       "iso_15924", "iso_639-3", "system-config-printer"],
    },
    "fresh": {
        "corpus": [],
        "sample": None,
        "catalogues": ["iso_3166-3", "libsecret", "notification-daemon", "xdg-user-dirs",
                       "/usr/share/qt6/translations/qtbase_fa.qm",
                       "/usr/share/qt6/translations/qtdeclarative_fa.qm",
                       "/usr/share/qt6/translations/qtmultimedia_fa.qm",
                       "/usr/share/qt5/translations/qtxmlpatterns_fa.qm",
                       "/usr/share/qt5/translations/qtscript_fa.qm"],
    },
}


def has_arabic(text):
    return any("\u0600" <= c <= "\u06ff" for c in text)


def subtitle(lines):
    cues = [f"{n}\r\n00:00:{n // 60 % 60:02d},{n % 60:03d} --> 00:00:{n // 60 % 60:02d},"
            f"{n % 60 + 1:03d}\r\n{line}\r\n" for n, line in enumerate(lines, 1)]
    return "\r\n".join(cues)


def catalogue_lines(name):
    if name.endswith(".qm"):  # a Qt translation
        command = ["/usr/lib/qt6/bin/lconvert", "-i", name, "-of", "po", "-o", "-"]
    else:
        command = ["msgunfmt", str(CATALOGUES / f"{name}.mo")]
    po = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    lines = []
    for block in re.findall(r'^msgstr(?:\[\d+\])? ((?:".*"\n?)+)', po, re.M):
        text = "".join(re.findall(r'"(.*)"', block))
        text = re.sub(r'\\(.)', lambda m: {"n": "\n", "t": " "}.get(m.group(1), m.group(1)), text)
        for line in text.split("\n"):
            line = line.strip()
            if line and has_arabic(line):
                lines.append(line)
    return lines


def texts(part):
    split_texts = SPLITS[part]
    for name, encoding in split_texts["corpus"]:
        raw = (CORPUS / name).read_bytes().decode(encoding)
        yield name, raw.lstrip("\ufeff").replace("\r\n", "\n").replace("\n", "\r\n")
    if split_texts["sample"] is not None:
        sample = (CORPUS / "lines-fa-sample.txt").read_text(encoding="utf-8").splitlines()
        chosen = [line.strip() for line in sample[split_texts["sample"]] if line.strip()]
        yield "sample with half-spaces", subtitle([l for l in chosen if HALF_SPACE in l])
        yield "sample without", subtitle([l for l in chosen if HALF_SPACE not in l])
    for name in split_texts["catalogues"]:
        yield pathlib.Path(name).stem, subtitle(catalogue_lines(name))


LETTERS = str.maketrans("يكىة", "یکیه")


def letters_and_gaps(line):
    """The line's Arabic-script letters with what stands between two of them when that is a
    space or a half-space: the same for a line and its turned-back form, whatever moved (the
    punctuation a traditional line puts first, digits, tags)."""
    kept = []
    for c in line:
        if "\u0621" <= c <= "\u064a" or "\u0671" <= c <= "\u06d3":
            kept.append(c)
        elif c in " \u200c" and kept and kept[-1] not in " \u200c":
            kept.append(c)
        elif kept and kept[-1] not in " \u200c":
            kept.append("|")  # anything else ends the word
    return "".join(kept).translate(LETTERS)


def run(velorin, *arguments):
    subprocess.run([velorin, *arguments], check=True, capture_output=True)


def measure(velorin, text, scratch):
    original = scratch / "original.srt"
    original.write_text("\ufeff" + text, encoding="utf-8")
    converted, plain, respelt = (scratch / n for n in ("tv.srt", "plain.srt", "respelt.srt"))
    run(velorin, "convert", "--for", "tv", "-o", str(converted), str(original))
    run(velorin, "unconvert", "--force", "-o", str(plain), str(converted))
    run(velorin, "unconvert", "--force", "--dictionary", "-o", str(respelt), str(converted))
    read = lambda p: [letters_and_gaps(l) for l in p.read_bytes().decode("utf-8-sig").splitlines()]
    put_back = right = without = with_ = 0
    for o, p, r in zip(read(original), read(plain), read(respelt)):
        if not (len(o) == len(p) == len(r)):
            continue
        for a, b, c in zip(o, p, r):
            if c == HALF_SPACE and b == " ":
                put_back += 1
                right += a == HALF_SPACE
            without += a != b and (a == HALF_SPACE or b == HALF_SPACE)
            with_ += a != c and (a == HALF_SPACE or c == HALF_SPACE)
    return put_back, right, without, with_


def main():
    velorin, parts = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as folder:
        scratch = pathlib.Path(folder)
        for part in parts:
            total = [0, 0]
            worse = []
            for name, text in texts(part):
                try:
                    put_back, right, without, with_ = measure(velorin, text, scratch)
                except subprocess.CalledProcessError as refused:
                    reason = refused.stderr.decode(errors="replace").strip().splitlines()
                    print(f"  {part:8} {name:28} not measured: {reason[-1] if reason else ''}")
                    continue
                total[0] += put_back
                total[1] += right
                if with_ > without:
                    worse.append(name)
                print(f"  {part:8} {name:28} put back {put_back:5}  right {right:5}  "
                      f"half-space differences {without:5} -> {with_:5}")
            share = 100 * total[1] / total[0] if total[0] else 100
            print(f"{part}: put back {total[0]}, right {total[1]} ({share:.1f} %), "
                  f"files worse: {len(worse)} {worse}")


if __name__ == "__main__":
    main()
