#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Generates Velorin's compiled-in character tables from the Unicode 6.1.0 data files.

Usage: python3 tools/gen_unicode_tables.py [--ucd DIR] [--out DIR]

Reads UnicodeData.txt, ArabicShaping.txt and BidiMirroring.txt from DIR (default
../shared/ucd-6.1.0 beside the repository) and writes one header per table into
unicode_data/generated/, plus unicode_version.h with the version the data files name. Only
the Basic Multilingual Plane is kept. The output is deterministic, so a regeneration can be
compared byte for byte with the committed files.

The tables are compiled from Unicode's data, so each one stays under the Unicode licence of
that data (LICENSE-Unicode.txt beside them): it opens with that licence's SPDX line, the data
files it was made from with their copyright lines, and how the data was changed.
"""

import argparse
import os
import re
import sys
import textwrap

COMMAND = "python3 tools/gen_unicode_tables.py --ucd ../shared/ucd-6.1.0 --out unicode_data/generated"

BIDI_CLASSES = ["L", "LRE", "LRO", "R", "AL", "RLE", "RLO", "PDF", "EN", "ES", "ET", "AN",
                "CS", "NSM", "BN", "B", "S", "WS", "ON"]
CATEGORIES = ["Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl", "No", "Pc", "Pd",
              "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc", "Sk", "So", "Zs", "Zl", "Zp", "Cc",
              "Cf", "Cs", "Co", "Cn"]
DECOMPOSITION_TAGS = ["", "font", "noBreak", "initial", "medial", "final", "isolated", "circle",
                      "super", "sub", "vertical", "wide", "narrow", "small", "square",
                      "fraction", "compat"]
POSITIONAL_FORMS = {"initial": 0, "medial": 1, "final": 2, "isolated": 3}
JOINING_TYPES = {"R": 0, "L": 1, "D": 2, "C": 3, "U": 4, "T": 5}
CN = CATEGORIES.index("Cn")

# Persian changes of the decomposition map (the composition map keeps the standard mappings).
DECOMPOSITION_OVERRIDES = {
    0x0622: None, 0x0624: None, 0x0626: None,
    0x064A: [0x06CC], 0x06BE: [0x0647],
    0xE811: [0x062C, 0x0645, 0x0644], 0xE815: [0x0647, 0x0646],
    0xE818: [0xFC60], 0xE820: [0x064E], 0xE821: [0x064F], 0xE822: [0x0652],
    0xE823: [0x064B], 0xE824: [0x064C], 0xE825: [0x0651], 0xE826: [0x0650],
    0xE827: [0x064D], 0xE828: [0xFC60], 0xE829: [0xFC61], 0xE82A: [0xFC60],
    0xE82B: [0xFC5E], 0xE82C: [0xFC62], 0xF004: [0x002C],
    0xFBAA: [0x0647], 0xFBAB: [0x0647], 0xFBAC: [0x0647], 0xFBAD: [0x0647],
    0xFC5E: [0x064C, 0x0651], 0xFC5F: [0x064D, 0x0651], 0xFC60: [0x064E, 0x0651],
    0xFC61: [0x064F, 0x0651], 0xFC62: [0x0650, 0x0651], 0xFC63: [0x0651, 0x0670],
    0xFDF2: [0x0644, 0x0644, 0x0647],
    0xFE70: [0x064B], 0xFE72: [0x064C], 0xFE74: [0x064D], 0xFE76: [0x064E], 0xFE78: [0x064F],
}
# How DECOMPOSITION_OVERRIDES changes the data, in the words of the generated files.
CHANGED = "Persian changes to the decomposition mappings (the generator's DECOMPOSITION_OVERRIDES)"
# The one composition key that differs from its standard mapping.
COMPOSITION_KEY_OVERRIDES = {0xFE70: [0x064B]}

BLOCK = 128

# The licence of the Unicode 6.1.0 data files: their headers point to Unicode's terms of use of
# the time, whose data-file licence SPDX names Unicode-DFS-2015. Its text: LICENSE-Unicode.txt.
TABLE_LICENCE = "Unicode-DFS-2015"
LICENCE_FILE = "LICENSE-Unicode.txt"


def read_unicode_data(path):
    """Yields (code point, fields) for every BMP line; First/Last pairs give both endpoints."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            fields = line.split(";")
            cp = int(fields[0], 16)
            if cp > 0xFFFF:
                continue
            rows.append((cp, fields))
    return rows


def utf16(code_points):
    """Mapping strings are UTF-16: a supplementary code point becomes a surrogate pair."""
    units = []
    for cp in code_points:
        if cp > 0xFFFF:
            cp -= 0x10000
            units += [0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF)]
        else:
            units.append(cp)
    return units


def build_property_arrays(rows):
    bidi = [0] * 0x10000
    category = [CN] * 0x10000
    combining = [0] * 0x10000
    tag = [0] * 0x10000
    mappings = {}
    range_start = None
    for cp, fields in rows:
        name = fields[1]
        cls = BIDI_CLASSES.index(fields[4])
        if name.endswith(", First>"):
            range_start = cp
        elif name.endswith(", Last>"):
            for c in range(range_start, cp + 1):
                bidi[c] = cls
            range_start = None
        bidi[cp] = cls
        category[cp] = CATEGORIES.index(fields[2])
        combining[cp] = int(fields[3])
        decomposition = fields[5].split()
        if decomposition:
            if decomposition[0].startswith("<"):
                tag[cp] = DECOMPOSITION_TAGS.index(decomposition[0][1:-1])
                decomposition = decomposition[1:]
            mappings[cp] = utf16(int(u, 16) for u in decomposition)
    return bidi, category, combining, tag, mappings


def two_stage(values):
    """Splits a 65,536-entry table into an index of blocks and the distinct blocks."""
    blocks, index, seen = [], [], {}
    for start in range(0, 0x10000, BLOCK):
        block = tuple(values[start:start + BLOCK])
        if block not in seen:
            seen[block] = len(blocks)
            blocks.append(block)
        index.append(seen[block])
    return index, blocks


def c_array(ctype, name, values, per_line=16, fmt="{}"):
    lines = [f"inline constexpr {ctype} {name}[{len(values)}] = {{"]
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(fmt.format(v) for v in values[i:i + per_line]) + ",")
    lines.append("};")
    return "\n".join(lines)


class Source:
    """What the generated files say about the data they come from: the version of the data
    files, and the copyright and terms-of-use lines of each one (UnicodeData.txt has no header
    of its own, so the database's ReadMe.txt speaks for it)."""

    def __init__(self, ucd):
        self.ucd = ucd
        versions = set()
        for name in ("ArabicShaping.txt", "BidiMirroring.txt"):
            with open(os.path.join(ucd, name), encoding="utf-8") as f:
                first = f.readline()
            found = re.match(r"# " + re.escape(name[:-4]) + r"-(\d+\.\d+\.\d+)\.txt", first)
            if not found:
                sys.exit(f"{name}: the first line does not name the file's version: {first!r}")
            versions.add(found.group(1))
        if len(versions) != 1:
            sys.exit(f"the data files are of different versions: {sorted(versions)}")
        self.version = versions.pop()

    def notice(self, name):
        """The copyright and terms-of-use lines of data file `name`, without their '# ', and
        the file that holds them."""
        for holder in (name, "ReadMe.txt"):
            path = os.path.join(self.ucd, holder)
            lines = []
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if not line.startswith("#"):
                        break
                    text = line[1:].strip()
                    if text.startswith("Copyright") or text.startswith("For terms of use"):
                        lines.append(text)
            if len(lines) == 2:
                return lines, holder
        sys.exit(f"{name}: no copyright and terms-of-use lines in it or in ReadMe.txt")

    def comment(self, names, changes):
        """The opening comment lines of a generated file made from data files `names`."""
        lines = [f"SPDX-License-Identifier: {TABLE_LICENCE}"]
        for name in names:
            (copyright, terms), holder = self.notice(name)
            told = ":" if holder == name else f" (notice in {holder}):"
            lines += [f"Source: {name} of the Unicode Character Database {self.version}{told}",
                      f"  {copyright}", f"  {terms}"]
        lines += [f"The licence of the data: {LICENCE_FILE} beside this file.",
                  *textwrap.wrap(f"Changed from the data files: {changes}", 96)]
        return "".join(f"// {line}\n" for line in lines)


def header(source, title, body, names=("UnicodeData.txt",),
           changes="only the Basic Multilingual Plane, in Velorin's table layout."):
    return (source.comment(names, changes)
            + f"// Generated by {COMMAND}\n"
            f"// from the Unicode Character Database {source.version}. Do not edit.\n"
            f"// {title}\n"
            "#pragma once\n\n#include <cstdint>\n\nnamespace velorin::generated {\n\n"
            f"{body}\n\n}}  // namespace velorin::generated\n")


def version_header(source):
    body = ("// The version of the Unicode Character Database the tables were made from.\n"
            f'inline constexpr char kUnicodeVersion[] = "{source.version}";')
    return header(source, "Unicode version.", body, ("ArabicShaping.txt", "BidiMirroring.txt"),
                  "only the version, read from the first line of each file.")


def two_stage_header(source, title, prefix, values):
    index, blocks = two_stage(values)
    index_type = "std::uint8_t" if len(blocks) <= 256 else "std::uint16_t"
    flat = [v for block in blocks for v in block]
    body = (f"inline constexpr int k{prefix}BlockShift = {BLOCK.bit_length() - 1};\n"
            f"inline constexpr int k{prefix}BlockMask = {BLOCK - 1};\n\n"
            + c_array(index_type, f"k{prefix}Index", index) + "\n\n"
            + c_array("std::uint8_t", f"k{prefix}Blocks", flat, per_line=32))
    return header(source, title, body)


def held_mappings(mappings):
    """The decomposition map with the Persian changes applied."""
    held = dict(mappings)
    for cp, mapping in DECOMPOSITION_OVERRIDES.items():
        if mapping is None:
            held.pop(cp, None)
        else:
            held[cp] = mapping
    return held


def decomposition_header(source, mappings):
    held = held_mappings(mappings)
    pool, entries, entry_of = [], [(0, 0)], [0] * 0x10000
    for cp in sorted(held):
        mapping = held[cp]
        entry_of[cp] = len(entries)
        entries.append((len(pool), len(mapping)))
        pool.extend(mapping)
    index, blocks = two_stage(entry_of)
    flat = [v for block in blocks for v in block]
    body = (f"// {len(held)} mappings, one level each, untrimmed; entry 0 means none.\n"
            f"inline constexpr int kDecompositionCount = {len(held)};\n"
            f"inline constexpr int kDecompositionBlockShift = {BLOCK.bit_length() - 1};\n"
            f"inline constexpr int kDecompositionBlockMask = {BLOCK - 1};\n\n"
            + c_array("std::uint8_t" if len(blocks) <= 256 else "std::uint16_t",
                      "kDecompositionIndex", index) + "\n\n"
            + c_array("std::uint16_t", "kDecompositionBlocks", flat) + "\n\n"
            + "struct DecompositionEntry {\n  std::uint16_t offset;\n  std::uint8_t length;\n};\n\n"
            + c_array("DecompositionEntry", "kDecompositionEntries", entries, per_line=8,
                      fmt="{{{0[0]}, {0[1]}}}") + "\n\n"
            + c_array("char16_t", "kDecompositionPool", pool, per_line=12, fmt="0x{:04X}"))
    return header(source, "Decomposition mappings with the Persian changes.", body,
                  changes=f"only the Basic Multilingual Plane, in Velorin's table layout, with {CHANGED}.")


def composition_header(source, mappings):
    keys = {}
    for cp in sorted(mappings):
        key = COMPOSITION_KEY_OVERRIDES.get(cp, mappings[cp])
        keys[tuple(key)] = cp  # ascending order: the highest code point wins a shared key
    pool, entries = [], []
    for key in sorted(keys):
        entries.append((len(pool), len(key), keys[key]))
        pool.extend(key)
    body = (f"// {len(keys)} keys, sorted by code units for binary search.\n"
            "struct CompositionEntry {\n  std::uint16_t offset;\n  std::uint8_t length;\n"
            "  char16_t composed;\n};\n\n"
            + c_array("CompositionEntry", "kCompositionEntries", entries, per_line=6,
                      fmt="{{{0[0]}, {0[1]}, 0x{0[2]:04X}}}") + "\n\n"
            + c_array("char16_t", "kCompositionPool", pool, per_line=12, fmt="0x{:04X}"))
    return header(source, "Composition map: standard mapping -> composed character.", body,
                  changes="only the Basic Multilingual Plane, in Velorin's table layout, with "
                          "one key changed (U+FE70 keyed by U+064B alone).")


def letter_form_header(source, mappings, tag):
    table = [[0] * 256 for _ in range(4)]
    count = 0
    for cp, mapping in mappings.items():
        form_name = DECOMPOSITION_TAGS[tag[cp]]
        if form_name in POSITIONAL_FORMS and len(mapping) == 1:
            base = mapping[0]
            if not 0x0600 <= base <= 0x06FF:
                sys.exit(f"letter form base U+{base:04X} outside the Arabic block")
            table[POSITIONAL_FORMS[form_name]][base - 0x0600] = cp
            count += 1
    flat = [v for form in table for v in form]
    body = (f"// {count} positional presentation forms of base letters U+0600..U+06FF,\n"
            "// indexed by form * 256 + (base - 0x0600); 0 means no form.\n"
            f"inline constexpr int kLetterFormCount = {count};\n\n"
            + c_array("char16_t", "kLetterForms", flat, per_line=12, fmt="0x{:04X}"))
    return header(source, "Arabic letter forms.", body)


def mirror_header(source, path):
    delta = [0] * 0x10000
    count = 0
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            a, b = (int(x.strip(), 16) for x in line.split(";"))
            if a <= 0xFFFF and b <= 0xFFFF:
                delta[a] = b - a
                count += 1
    index, blocks = two_stage(delta)
    flat = [v for block in blocks for v in block]
    body = (f"// {count} mirrored characters, as partner minus character; 0 means no partner.\n"
            f"inline constexpr int kMirrorBlockShift = {BLOCK.bit_length() - 1};\n"
            f"inline constexpr int kMirrorBlockMask = {BLOCK - 1};\n\n"
            + c_array("std::uint8_t", "kMirrorIndex", index) + "\n\n"
            + c_array("std::int16_t", "kMirrorBlocks", flat))
    return header(source, "Bidi mirroring glyphs.", body, ("BidiMirroring.txt",))


# Letters the decomposition queries keep whole (they answer themselves), and the presentation
# forms U+FE81..U+FE8C that answer their letter: both decompose in the engine's sense.
KEPT_WHOLE = list(range(0x0622, 0x0627)) + list(range(0x0671, 0x0674))
HAMZA_FORMS = list(range(0xFE81, 0xFE8D))

# Bit layout of a character record.
RECORD_JOINING_SHIFT = 5
RECORD_DECOMPOSES = 1 << 8
RECORD_COMBINING = 1 << 9


def joining_types(path, category):
    """The joining type of every BMP code unit as the shaping resolver answers it."""
    explicit = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            fields = [x.strip() for x in line.split(";")]
            cp = int(fields[0], 16)
            if 0x0600 <= cp <= 0x08FF or cp == 0x200C:
                explicit[cp] = JOINING_TYPES[fields[2]]
    transparent = {CATEGORIES.index(c) for c in ("Mn", "Me", "Cf")}
    return [explicit.get(c, JOINING_TYPES["T"] if category[c] in transparent
                         else JOINING_TYPES["U"]) for c in range(0x10000)]


def record_header(source, bidi, joining, combining, mappings):
    held = held_mappings(mappings)
    records = []
    for c in range(0x10000):
        # A mapping trimmed of spaces and controls down to nothing counts as none.
        decomposes = c in KEPT_WHOLE or c in HAMZA_FORMS or bool(_trim(held.get(c, [])))
        records.append(bidi[c] | (joining[c] << RECORD_JOINING_SHIFT)
                       | (RECORD_DECOMPOSES if decomposes else 0)
                       | (RECORD_COMBINING if combining[c] else 0))
    index, blocks = two_stage(records)
    flat = [v for block in blocks for v in block]
    body = ("// Per code unit: Bidi_Class in bits 0-4, joining type in bits 5-7, bit 8 set when\n"
            "// the (Persian-adjusted, trimmed) decomposition is not empty, bit 9 set when the\n"
            "// canonical combining class is not 0.\n"
            f"inline constexpr int kRecordBlockShift = {BLOCK.bit_length() - 1};\n"
            f"inline constexpr int kRecordBlockMask = {BLOCK - 1};\n\n"
            + c_array("std::uint8_t" if len(blocks) <= 256 else "std::uint16_t",
                      "kRecordIndex", index) + "\n\n"
            + c_array("std::uint16_t", "kRecordBlocks", flat))
    return header(source, "Character records: the properties read for every character at once.",
                  body, ("UnicodeData.txt", "ArabicShaping.txt"),
                  f"only the Basic Multilingual Plane, in Velorin's table layout, with {CHANGED}.")


def _trim(mapping):
    """The mapping without code units <= U+0020 at either end."""
    start, end = 0, len(mapping)
    while start < end and mapping[start] <= 0x20:
        start += 1
    while end > start and mapping[end - 1] <= 0x20:
        end -= 1
    return mapping[start:end]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ucd", default=os.path.join(root, "..", "shared", "ucd-6.1.0"))
    parser.add_argument("--out", default=os.path.join(root, "unicode_data", "generated"))
    args = parser.parse_args()

    rows = read_unicode_data(os.path.join(args.ucd, "UnicodeData.txt"))
    bidi, category, combining, tag, mappings = build_property_arrays(rows)
    source = Source(args.ucd)
    files = {
        "general_category_table.h": two_stage_header(
            source, "General_Category; range interiors and unassigned code points are Cn.",
            "GeneralCategory", category),
        "canonical_class_table.h": two_stage_header(source, "Canonical_Combining_Class.",
                                                    "CanonicalClass", combining),
        "decomposition_type_table.h": two_stage_header(source, "Decomposition tags (0 = none).",
                                                       "DecompositionType", tag),
        "decomposition_table.h": decomposition_header(source, mappings),
        "composition_table.h": composition_header(source, mappings),
        "letter_form_table.h": letter_form_header(source, mappings, tag),
        "mirror_table.h": mirror_header(source, os.path.join(args.ucd, "BidiMirroring.txt")),
        "character_record_table.h": record_header(
            source, bidi, joining_types(os.path.join(args.ucd, "ArabicShaping.txt"), category),
            combining, mappings),
        "unicode_version.h": version_header(source),
    }
    os.makedirs(args.out, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(args.out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
