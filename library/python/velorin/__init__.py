# SPDX-License-Identifier: MIT
"""Right-to-left subtitles (Persian, Arabic) for every screen: Velorin's conversions in Python.

The same bytes as the command line ``velorin``, from libvelorin:

>>> import velorin
>>> velorin.convert_line("سلام 123")                 # as `velorin text` writes it for TVs
>>> velorin.convert(open("film.srt", "rb").read())    # a whole file, as `velorin convert`
>>> velorin.unconvert(old_bytes)                      # a converted file back to ordinary text
>>> velorin.detect(old_bytes).mode                    # how it was converted

Options are keyword arguments named as the command line's options (``--lam-alef`` is
``lam_alef``, ``--from`` is ``from_``); None keeps the command line's default. A conversion
that cannot be done raises :class:`VelorinError`, whose ``kind`` names the failure as the
command line's JSON report does ("already-converted", "no-cue", "options", ...). The
interpreter's lock is released while converting, so threads convert in parallel.
"""

from __future__ import annotations

from dataclasses import dataclass
from typing import Optional, Union

from . import _native
from ._native import VelorinError

__all__ = ["VelorinError", "Detection", "convert_line", "convert", "unconvert", "detect",
           "__version__", "unicode_version"]

__version__, unicode_version = _native.versions()

Bytes = Union[bytes, bytearray, memoryview, str]


@dataclass(frozen=True)
class Detection:
    """How a subtitle's text was converted, as ``velorin detect`` tells it."""

    converted: bool
    mode: str  # "full", "shape", "reverse", or "" when not converted
    letters: str
    digits: str
    lam_alef: str
    encoding: str  # the source's encoding as read
    arabic_lines: int
    converted_lines: int


def _options(target: Optional[str], mode: Optional[str], encoding: Optional[str],
             letters: Optional[str], digits: Optional[str], lam_alef: Optional[str],
             from_: Optional[str] = None, keep_digits: bool = False,
             force: bool = False) -> tuple:
    return (target, mode, encoding, letters, digits, lam_alef, from_, bool(keep_digits),
            bool(force))


def _bytes(data: Bytes) -> bytes:
    return data.encode("utf-8") if isinstance(data, str) else bytes(data)


def convert_line(text: str, target: Optional[str] = None, *, mode: Optional[str] = None,
                 encoding: Optional[str] = None, letters: Optional[str] = None,
                 digits: Optional[str] = None, lam_alef: Optional[str] = None) -> str:
    """One line of text converted for ``target`` ("tv" by default) as ``velorin text`` does."""
    return _native.convert_line(text, _options(target, mode, encoding, letters, digits, lam_alef))


def convert(data: Bytes, target: Optional[str] = None, *, mode: Optional[str] = None,
            encoding: Optional[str] = None, letters: Optional[str] = None,
            digits: Optional[str] = None, lam_alef: Optional[str] = None, force: bool = False,
            name: Optional[str] = None) -> bytes:
    """A subtitle file's bytes (or its text) converted: the bytes ``velorin convert`` writes.

    Text that already is converted raises VelorinError (kind "already-converted") unless
    ``force``. ``name`` is used in messages only.
    """
    return _native.convert(_bytes(data),
                           _options(target, mode, encoding, letters, digits, lam_alef,
                                    force=force), name)


def unconvert(data: Bytes, *, from_: Optional[str] = None, keep_digits: bool = False,
              encoding: Optional[str] = None, force: bool = False,
              name: Optional[str] = None) -> bytes:
    """A converted file turned back into ordinary text: the bytes ``velorin unconvert`` writes.

    The way it was converted is detected unless ``from_`` names it ("full", "shape",
    "reverse"); text that is not converted raises VelorinError (kind "not-converted") unless
    ``force``. Also turns back text reshaped and reordered by other tools.
    """
    return _native.unconvert(_bytes(data),
                             _options(None, None, encoding, None, None, None, from_,
                                      keep_digits, force), name)


def detect(data: Bytes, *, name: Optional[str] = None) -> Detection:
    """How a subtitle's bytes were converted."""
    return Detection(*_native.detect(_bytes(data), name))
