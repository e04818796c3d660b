# SPDX-License-Identifier: MIT
"""The Python package and the C library against the command line: the same bytes on the real
subtitles of the corpus for every option set, failures as VelorinError with their kind."""

import ctypes
import os
import pathlib
import subprocess
import threading

import pytest

import velorin

CLI = os.environ["VELORIN_CLI"]
CORPUS = pathlib.Path(os.environ.get("VELORIN_CORPUS_DIR", "/nonexistent"))
FIXTURES = pathlib.Path(os.environ["VELORIN_FIXTURES_DIR"])

OPTION_SETS = [
    {},
    {"mode": "shape", "digits": "persian", "lam_alef": "ligature"},
    {"mode": "reverse"},
    {"mode": "reverse", "encoding": "utf8-bom"},
    {"letters": "arabic", "digits": "keep", "encoding": "utf8"},
    {"target": "player"},
    {"target": "traditional", "encoding": "utf16"},
    {"target": "plain"},
]


def subtitles():
    files = sorted(CORPUS.glob("*.srt")) if CORPUS.is_dir() else []
    return files + sorted(FIXTURES.glob("persian.srt"))


def cli(*args, data=None):
    return subprocess.run([CLI, *args], input=data, capture_output=True, check=True).stdout


def cli_flags(options):
    flags = []
    for key, value in options.items():
        flags += ["--for" if key == "target" else "--" + key.replace("_", "-"), value]
    return flags


class CLibrary:
    """libvelorin through ctypes: the C interface as any other language calls it."""

    class Options(ctypes.Structure):
        _fields_ = [("size", ctypes.c_size_t)] + [
            (name, ctypes.c_char_p)
            for name in ("target", "mode", "encoding", "letters", "digits", "lam_alef", "from_")
        ] + [("keep_digits", ctypes.c_int), ("force", ctypes.c_int)]

    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        self.lib.velorin_free.argtypes = [ctypes.c_void_p]

    def convert(self, data, **options):
        o = self.Options()
        self.lib.velorin_options_init(ctypes.byref(o))
        for key, value in options.items():
            setattr(o, key, value if isinstance(value, int) else value.encode())
        out, size = ctypes.c_void_p(), ctypes.c_size_t()
        status = self.lib.velorin_convert(data, ctypes.c_size_t(len(data)), ctypes.byref(o), None,
                                          ctypes.byref(out), ctypes.byref(size), None)
        assert status == 0
        result = ctypes.string_at(out, size.value)
        self.lib.velorin_free(out)
        return result


@pytest.mark.parametrize("options", OPTION_SETS, ids=lambda o: ",".join(o.values()) or "default")
def test_same_bytes_as_the_command_line(options, tmp_path):
    library = CLibrary(os.environ["VELORIN_LIBRARY"])
    # A file already right for players is refused by both; forced, both write it anew.
    force = options.get("target", "tv") != "tv"
    for path in subtitles():
        data = path.read_bytes()
        expected = cli("convert", str(path), "-o", "-", *cli_flags(options),
                       *(["--force"] if force else []))
        assert velorin.convert(data, force=force, **options) == expected, path.name
        assert library.convert(data, force=int(force), **options) == expected, path.name
        if options.get("target", "tv") == "tv":
            converted = tmp_path / path.name
            converted.write_bytes(expected)
            assert velorin.unconvert(expected) == cli("unconvert", str(converted), "-o", "-"), \
                path.name


def test_lines_as_velorin_text():
    sample = CORPUS / "lines-fa-sample.txt"
    if not sample.is_file():
        pytest.skip("no corpus")
    lines = sample.read_text(encoding="utf-8").splitlines()
    # The text filter settles the letters "auto" from the lines read so far, a line alone from
    # itself: the whole sample is compared with the letters named, a few lines one by one.
    for options in OPTION_SETS[:2]:
        named = {"letters": "persian", **options}
        expected = cli("text", *cli_flags(named), data="\n".join(lines).encode()).decode()
        assert [velorin.convert_line(line, **named) for line in lines] == expected.split("\n")
    for line in lines[::150]:
        assert velorin.convert_line(line) == cli("text", data=line.encode()).decode(), line


def test_detection():
    data = (FIXTURES / "persian.srt").read_bytes()
    found = velorin.detect(velorin.convert(data, mode="shape", digits="persian"))
    assert (found.converted, found.mode, found.digits) == (True, "shape", "persian")
    assert not velorin.detect(data).converted


@pytest.mark.parametrize("call, kind", [
    (lambda: velorin.convert(velorin.convert((FIXTURES / "persian.srt").read_bytes())),
     "already-converted"),
    (lambda: velorin.unconvert((FIXTURES / "persian.srt").read_bytes()), "not-converted"),
    (lambda: velorin.convert("no cue here"), "no-cue"),
    (lambda: velorin.convert_line("x", digits="roman"), "options"),
    (lambda: velorin.unconvert(b"x", from_="sideways"), "options"),
])
def test_failures_carry_their_kind(call, kind):
    with pytest.raises(velorin.VelorinError) as raised:
        call()
    assert raised.value.kind == kind
    assert str(raised.value)


def test_threads_convert_side_by_side():
    data = (FIXTURES / "persian.srt").read_bytes()
    expected = velorin.convert(data)
    results = []

    def work():
        results.extend(velorin.convert(data) == expected for _ in range(50))

    threads = [threading.Thread(target=work) for _ in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert results == [True] * 200


def test_typed():
    assert (pathlib.Path(velorin.__file__).parent / "py.typed").is_file()
    assert velorin.unicode_version == "6.1.0"
