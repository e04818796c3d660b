#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The web page in headless Chromium: its downloads are byte for byte what the command line
writes (served, and as the single file velorin.html opened from disk), it reports what it read
and what went wrong, it works from the keyboard in its four languages and remembers the
language and the options, its preview draws each line on one row, the served site is an
installable app that converts with the server gone and takes a new version on the next visit,
and it asks for nothing but its own files, with nothing in the console.

Run: browser_test.py [TestClass ...]. Exits 77 when every selected test was skipped (CTest
reports that as skipped). Needs the built page (VELORIN_SITE_DIR) and the native command line
(VELORIN_CLI); reads the real subtitles of VELORIN_CORPUS_DIR (default ../shared/corpus) when
they are there."""

import base64
import json
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

sys.path.insert(0, str(Path(__file__).resolve().parent))
import page_harness as harness  # noqa: E402

FIXTURES = harness.REPO / "tests/fixtures"
# The input-encoding fixtures and what the page must say it read them as.
ENCODINGS = {
    "enc-utf8-crlf.srt": "UTF-8",
    "enc-utf8bom-lf.srt": "UTF-8 with mark",
    "enc-utf16le-cr.srt": "UTF-16 LE with mark",
    "enc-utf16be-crlf.srt": "UTF-16 BE with mark",
    "enc-cp1256-mixed.srt": "Windows-1256",
}
# A subtitle whose text holds every byte from 0x80 to 0xFF (not UTF-8, so read as Windows-1256):
# the browser's C library must decode and encode the code page exactly as the native one.
ALL_HIGH_BYTES = (b"1\r\n00:00:01,000 --> 00:00:02,000\r\n" + bytes(range(0x80, 0x100))
                  + b"\r\n")
# A UTF-8 mark followed by bytes that are not UTF-8.
INVALID_UTF8 = (b"\xef\xbb\xbf1\r\n00:00:01,000 --> 00:00:02,000\r\n"
                b"\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xc3\x28 \xff\xfe\r\n")

server = None
page = None
work = None


def setUpModule():
    global server, page, work
    site = harness.site_dir()
    if not (site / "velorin.wasm").is_file() or not harness.single_file().is_file():
        raise RuntimeError(f"the web page is not built in {site} (cmake --workflow --preset web)")
    if not harness.native_cli().is_file():
        raise RuntimeError(f"the command line is not built at {harness.native_cli()}")
    work = Path(tempfile.mkdtemp(prefix="velorin-web-test-"))
    (work / "downloads").mkdir()
    server = harness.SiteServer(site)
    page = harness.Page(server.origin, work / "downloads")


def tearDownModule():
    if page:
        page.close()
    if server:
        server.close()
    if work:
        shutil.rmtree(work, ignore_errors=True)


def timing_lines(converted, mode):
    """The cues of a converted file: its lines shaped like a SubRip timing line."""
    text = converted.decode("cp1256") if mode == "reverse" else converted[2:].decode("utf-16-le")
    return sum(1 for line in text.split("\r\n")
               if len(line) >= 20 and line[2] == ":" and line[5] == ":" and line[8] == ",")


def fresh_page(single_file=False):
    """The served page (or the single file from disk) as a first visit would show it: nothing
    remembered, the network and console logs starting here."""
    page.driver.get("about:blank")
    page.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
        "origin": server.origin, "storageTypes": "local_storage"})
    if single_file:
        page.load(harness.single_file().as_uri())
        page.driver.execute_script("localStorage.clear()")  # a file: page has no plain origin
        page.load(harness.single_file().as_uri())
    else:
        page.load()
    page.requests()
    page.console_errors()


def choose_language(value):
    Select(page.driver.find_element(By.ID, "language")).select_by_value(value)


def check_fixtures_in_every_mode(case):
    """Every fixture in every mode, chosen together through the file input, downloads the
    command line's bytes; where the command line refuses a file (nul.srt), the page refuses it
    too."""
    high = work / "cp1256-all-high-bytes.srt"
    high.write_bytes(ALL_HIGH_BYTES)
    sources = sorted(FIXTURES.glob("*.srt")) + [high]
    page.choose(sources)
    refused = 0
    for mode in harness.MODES:
        page.set_mode(mode)
        for source in sources:
            with case.subTest(mode=mode, file=source.name):
                status, expected, message = harness.native_run(source, mode, work)
                item = page.item(source.name)
                if status != 0:
                    refused += 1
                    case.assertEqual(item.get_attribute("data-state"), "error")
                    case.assertEqual(item.find_elements(By.CSS_SELECTOR, "a"), [])
                    continue
                case.assertEqual(item.get_attribute("data-state"), "converted")
                case.assertEqual(page.download(source.name), expected)
                if source.name in ENCODINGS:  # no text line there looks like a timing line
                    case.assertEqual(int(item.get_attribute("data-cues")),
                                     timing_lines(expected, mode))
                skipped = re.search(r'(\d+) lines? with "-->"', message)
                case.assertEqual(item.get_attribute("data-skipped-timing-lines"),
                                 skipped.group(1) if skipped else "0")
    case.assertLess(refused, len(sources))
    for name, encoding in ENCODINGS.items():
        with case.subTest(file=name):
            case.assertEqual(page.item(name).get_attribute("data-encoding"), encoding)
    # Every byte from 0x80 up reads as no plausible text in any code page: refused by both,
    # never converted into another script.
    case.assertEqual(page.item(high.name).get_attribute("data-state"), "error")


class SameBytesAsNative(unittest.TestCase):
    """Every fixture in every mode, chosen together through the file input."""

    def test_fixtures_in_every_mode(self):
        fresh_page()
        check_fixtures_in_every_mode(self)

    def test_device_options_in_every_mode(self):
        fresh_page()
        if page.driver.find_element(By.ID, "device-options").get_attribute("hidden") is not None:
            self.skipTest("this build of the page does not apply the device options yet")
        sources = [FIXTURES / "persian.srt", FIXTURES / "enc-cp1256-mixed.srt"]
        page.choose(sources)
        # (drop-down list, value, the command line's flags, the list's default)
        cases = [("opt-encoding", v, ["--encoding", v], "") for v in
                 ("utf16", "utf8-bom", "utf8", "cp1256")]
        cases += [("opt-letters", "arabic", ["--letters", "arabic"], "auto"),
                  ("opt-letters", "persian", ["--letters", "persian"], "auto"),
                  ("opt-digits", "persian", ["--digits", "persian"], "arabic-indic"),
                  ("opt-digits", "keep", ["--digits", "keep"], "arabic-indic"),
                  ("opt-lam-alef", "ligature", ["--lam-alef", "ligature"], "separate")]
        for mode in harness.MODES:
            page.set_mode(mode)
            windows1256 = page.driver.find_element(By.CSS_SELECTOR,
                                                   "#opt-encoding option[value=cp1256]")
            self.assertEqual(windows1256.is_enabled(), mode == "reverse")
            for select_id, value, flags, default in cases:
                if value == "cp1256" and mode != "reverse":
                    continue  # offered only there, as the command line allows it only there
                page.select(select_id, value)
                for source in sources:
                    with self.subTest(mode=mode, option=flags, file=source.name):
                        self.assertEqual(page.download(source.name),
                                         harness.native_convert(source, mode, work, flags))
                page.select(select_id, default)

    def test_dropped_file(self):
        fresh_page()
        source = FIXTURES / "enc-utf16be-crlf.srt"
        before = page.generation()
        page.driver.execute_script("""
            const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], arguments[1]));
            const drop = document.getElementById('drop');
            drop.dispatchEvent(new DragEvent('dragover', {dataTransfer: transfer, bubbles: true,
                                                          cancelable: true}));
            drop.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true,
                                                      cancelable: true}));""",
                                   base64.b64encode(source.read_bytes()).decode(), source.name)
        page.wait(lambda d: page.generation() > before)
        self.assertEqual(page.download(source.name), harness.native_convert(source, "full", work))


    def test_ass_and_webvtt_keep_their_format_and_name(self):
        """An ASS and a WebVTT file convert through the same format layer as on the command
        line: the same bytes in every mode, downloaded under the source's own name."""
        fresh_page()
        vtt = work / "film.vtt"
        vtt.write_bytes("WEBVTT\n\nNOTE kept as it is\n\n00:01.000 --> 00:02.000 line:0\n"
                        "<v Sara>&rlm;سلام، دنیا!</v>\n<i>خوب &amp; خوش</i>\n".encode())
        ass = work / "film.ass"
        ass.write_bytes("\ufeff[Script Info]\r\nScriptType: v4.00+\r\n\r\n[Events]\r\n"
                        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
                        "Effect, Text\r\n"
                        "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,{\\i1}سلام،\\h"
                        "دنیا!{\\i0}\\Nخوب\r\n"
                        "Comment: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,بی‌تغییر\r\n"
                        .encode())
        page.choose([vtt, ass])
        for mode in harness.MODES:
            page.set_mode(mode)
            for source in (vtt, ass):
                with self.subTest(mode=mode, file=source.name):
                    item = page.item(source.name)
                    self.assertEqual(item.get_attribute("data-state"), "converted")
                    self.assertEqual(page.download(source.name),
                                     harness.native_convert(source, mode, work))

    def test_download_all_gives_each_file_under_its_own_name(self):
        fresh_page()
        sources = [FIXTURES / "persian.srt", FIXTURES / "structure.srt"]
        page.choose(sources)
        page.set_mode("reverse")
        page.driver.find_element(By.ID, "download-all").click()
        targets = [page.download_dir / s.name for s in sources]
        page.wait(lambda d: all(t.exists() for t in targets)
                  and not any(page.download_dir.glob("*.crdownload")))
        for source, target in zip(sources, targets):
            self.assertEqual(target.read_bytes(), harness.native_convert(source, "reverse", work))
            target.unlink()


class Reports(unittest.TestCase):
    def test_invalid_utf8_shows_the_error_and_offers_no_download(self):
        fresh_page()
        bad = work / "broken.srt"
        bad.write_bytes(INVALID_UTF8)
        good = FIXTURES / "persian.srt"
        page.choose([bad, good])
        item = page.item("broken.srt")
        self.assertEqual(item.get_attribute("data-state"), "error")
        self.assertEqual(item.find_elements(By.CSS_SELECTOR, "a"), [])
        error = item.find_element(By.CSS_SELECTOR, ".error").text
        self.assertIn("UTF-8", error)
        self.assertIn("ذخیره", error)  # says what to do, in Persian first
        detail = item.find_element(By.CSS_SELECTOR, ".detail").text
        self.assertIn('"broken.srt"', detail)
        self.assertIn("not valid UTF-8", detail)
        # The other file still converts, and the failing one leaves nothing in the downloads.
        self.assertEqual(page.item("persian.srt").get_attribute("data-state"), "converted")
        choose_language("en")
        self.assertIn("save it again as UTF-8", page.item("broken.srt").text)
        choose_language("fa")
        time.sleep(0.5)
        self.assertEqual(sorted(p.name for p in page.download_dir.iterdir()), [])

    def test_what_the_page_refuses_or_warns_about_is_said_in_plain_words(self):
        fresh_page()
        files = {
            # text but no cue: refused, nothing to download
            "no-cues.srt": b"just a line of text\r\n",
            # text after a NUL: refused
            "nul-inside.srt": b"1\r\n00:00:01,000 --> 00:00:02,000\r\nab\x00cd\r\n",
            # empty: converts to nothing, with a warning
            "empty.srt": b"",
            # a line with an arrow that is no timing line: its cue is left out, with a warning
            "odd-timing.srt": b"1\r\n00:00:01,000 --> 00:00:02,000\r\nfirst\r\n\r\n"
                              b"2\r\n0:00:03,000 --> 0:00:04,000\r\nsecond\r\n",
            # UTF-8 with one stray byte: converts as UTF-8, with a warning saying where
            "stray-byte.srt": b"1\r\n00:00:01,000 --> 00:00:02,000\r\n" + b"\xd8\xb3" * 100
                              + b"\xe9\r\n",
            # text before the first cue and after a blank line in a cue: left out, with a warning
            "text-left-out.srt": b"Intro\r\n1\r\n00:00:01,000 --> 00:00:02,000\r\nfirst\r\n\r\n"
                                 b"after a blank line\r\n",
            # a WebVTT timing line that cannot be read: refused, naming the line
            "bad-timing.vtt": b"WEBVTT\n\n00:61.000 --> 00:02.000\nhello\n",
            # not a subtitle by its name: left out
            "notes.txt": b"1\r\n00:00:01,000 --> 00:00:02,000\r\nhello\r\n",
        }
        for name, data in files.items():
            (work / name).write_bytes(data)
        page.choose([work / name for name in files])
        states = {name: page.item(name).get_attribute("data-state") for name in files}
        self.assertEqual(states, {"no-cues.srt": "error", "nul-inside.srt": "error",
                                  "empty.srt": "converted", "odd-timing.srt": "converted",
                                  "stray-byte.srt": "converted", "text-left-out.srt": "converted",
                                  "bad-timing.vtt": "error", "notes.txt": "skipped"})
        self.assertIn("00:00:01,000 --> 00:00:02,000",
                      page.item("no-cues.srt").find_element(By.CSS_SELECTOR, ".error").text)
        self.assertIn("NUL", page.item("nul-inside.srt").find_element(By.CSS_SELECTOR,
                                                                      ".error").text)
        self.assertTrue(page.item("empty.srt").find_elements(By.CSS_SELECTOR, ".no-cues"))
        odd = page.item("odd-timing.srt")
        self.assertEqual(odd.get_attribute("data-skipped-timing-lines"), "1")
        self.assertTrue(odd.find_elements(By.CSS_SELECTOR, ".skipped-timing-lines"))
        # The line's number sits in its own left-to-right isolate inside the Persian words.
        malformed = page.item("bad-timing.vtt").find_element(By.CSS_SELECTOR, ".error")
        self.assertIn("\u2066۳\u2069", malformed.get_attribute("textContent"))
        for name in ("no-cues.srt", "nul-inside.srt", "bad-timing.vtt", "notes.txt"):
            self.assertEqual(page.item(name).find_elements(By.CSS_SELECTOR, "a"), [])
        stray = page.item("stray-byte.srt")
        self.assertEqual(stray.get_attribute("data-invalid-bytes"), "1")
        self.assertEqual(stray.get_attribute("data-encoding"), "UTF-8")
        self.assertTrue(stray.find_elements(By.CSS_SELECTOR, ".invalid-bytes"))
        left_out = page.item("text-left-out.srt")
        self.assertEqual(left_out.get_attribute("data-skipped-text-lines"), "2")
        self.assertTrue(left_out.find_elements(By.CSS_SELECTOR, ".skipped-text-lines"))
        for name in ("odd-timing.srt", "stray-byte.srt", "text-left-out.srt"):
            self.assertEqual(page.download(name), harness.native_convert(work / name, "full",
                                                                         work))
        # An empty file converts to its mark alone here, with its warning; the command line, which
        # would replace a file on disk with it, refuses it instead.
        self.assertEqual(page.download("empty.srt"), b"\xff\xfe")  # the mark alone

    def test_already_converted_file_is_reported(self):
        fresh_page()
        once = work / "converted-once.srt"
        once.write_bytes(harness.native_convert(FIXTURES / "persian.srt", "full", work))
        page.choose([once, FIXTURES / "persian.srt"])
        item = page.item(once.name)
        self.assertEqual(item.get_attribute("data-already-converted"), "true")
        self.assertTrue(item.find_elements(By.CSS_SELECTOR, ".already-converted"))
        fresh = page.item("persian.srt")
        self.assertEqual(fresh.get_attribute("data-already-converted"), "false")
        self.assertFalse(fresh.find_elements(By.CSS_SELECTOR, ".already-converted"))
        # Still there on request, as the command line's --force gives it; "download all" skips it.
        self.assertEqual(page.download(once.name), harness.native_convert(once, "full", work))
        self.assertNotIn(once.name, page.driver.execute_script(
            "return [...document.querySelectorAll('#results li[data-already-converted=\"false\"]"
            " a.download')].map(a => a.download)"))

    def test_preview_shows_the_original_and_the_tv_drawing(self):
        fresh_page()
        page.choose([FIXTURES / "persian.srt"])
        item = page.item("persian.srt")
        item.find_element(By.CSS_SELECTOR, "summary").click()
        original = item.find_element(By.CSS_SELECTOR, "pre.original")
        tv = item.find_element(By.CSS_SELECTOR, "pre.tv")
        self.assertEqual(tv.value_of_css_property("direction"), "ltr")
        self.assertEqual(tv.value_of_css_property("unicode-bidi"), "bidi-override")
        source_text = (FIXTURES / "persian.srt").read_bytes().decode("utf-8-sig")
        first_text_line = [line for line in source_text.splitlines() if line.strip()][2]
        self.assertIn(first_text_line.strip(), original.text)
        converted = harness.native_convert(FIXTURES / "persian.srt", "full", work)
        converted_lines = converted[2:].decode("utf-16-le").split("\r\n")
        self.assertIn(converted_lines[2], tv.text)


    def test_preview_draws_each_line_on_one_row_at_a_phone_width(self):
        """At a phone's width the two panes stand one above the other, each nearly as wide as
        the screen. A long line scrolls sideways in both panes (the TV's and the original); it
        never wraps, which would put the end of a sentence first, and it can be scrolled to both
        of its ends. The TV's pane draws the stored order left to right, the original's its
        Persian lines right to left and its timing lines left to right, start time first."""
        long_line = "این یک جملهٔ بلند است که روی تلویزیون در یک سطر می‌آید " * 4
        source = work / "long-line.srt"
        source.write_bytes(("1\r\n00:00:01,000 --> 00:00:04,000\r\n" + long_line.strip()
                            + "\r\nو خطی کوتاه\r\n").encode("utf-8"))
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
        try:
            fresh_page()
            page.choose([source])
            item = page.item(source.name)
            item.find_element(By.CSS_SELECTOR, "summary").click()
            for pane, first_char_left_of_last in (("pre.tv", True), ("pre.original", False)):
                with self.subTest(pane=pane):
                    drawn = page.driver.execute_script("""
                        const pre = arguments[0];
                        const rowHeight = parseFloat(getComputedStyle(pre).lineHeight);
                        const rect = (node, start, end) => {
                          const range = document.createRange();
                          range.setStart(node, start);
                          range.setEnd(node, end);
                          return [...range.getClientRects()];
                        };
                        const lines = [...pre.querySelectorAll('.line')].map(line => {
                          const text = line.firstChild;
                          if (!text) return {rows: 1, height: line.offsetHeight / rowHeight};
                          const tops = rect(text, 0, text.length).map(r => r.top);
                          return {rows: 1 + (Math.max(...tops) - Math.min(...tops)) / rowHeight,
                                  height: line.offsetHeight / rowHeight,
                                  firstLeft: rect(text, 0, 1)[0].left,
                                  lastLeft: rect(text, text.length - 1, text.length)[0].left};
                        });
                        // Scrolled to the far left, the lines' left end shows; to the far
                        // right, their right end.
                        const box = pre.querySelector('.lines');
                        const ends = [];
                        for (const [x, side] of [[-1e6, 'left'], [1e6, 'right']]) {
                          pre.scrollLeft = x;
                          const b = box.getBoundingClientRect(), p = pre.getBoundingClientRect();
                          ends.push(side === 'left' ? b.left >= p.left - 1 : b.right <= p.right + 1);
                        }
                        return {lines, ends, scrolls: pre.scrollWidth > pre.clientWidth};""",
                        item.find_element(By.CSS_SELECTOR, pane))
                    self.assertTrue(drawn["scrolls"], "the long line must be wider than the pane")
                    self.assertEqual(len(drawn["lines"]), 4)
                    for line in drawn["lines"]:
                        self.assertLess(line["rows"], 1.5, drawn)
                        self.assertAlmostEqual(line["height"], 1, delta=0.1)
                    self.assertEqual(drawn["ends"], [True, True])
                    long = drawn["lines"][2]
                    self.assertEqual(long["firstLeft"] < long["lastLeft"], first_char_left_of_last)
                    timing = drawn["lines"][1]
                    self.assertLess(timing["firstLeft"], timing["lastLeft"], drawn)
            panes = page.driver.execute_script("""
                return [...arguments[0].querySelectorAll('pre')].map(pre => {
                  const r = pre.getBoundingClientRect();
                  return {top: r.top, bottom: r.bottom, width: r.width};
                });""", item)
            # Nothing runs past the screen's edge, not even the longest choice of an option.
            self.assertLessEqual(page.driver.execute_script(
                "return document.documentElement.scrollWidth"), 390)
            self.assertEqual(len(panes), 2)
            self.assertGreaterEqual(panes[1]["top"], panes[0]["bottom"], panes)
            for pane in panes:
                self.assertGreater(pane["width"], 300, panes)
        finally:
            page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


class TurnBack(unittest.TestCase):
    """A converted file is offered to be turned back into ordinary text; taken, the page gives
    the bytes of the command line's `velorin unconvert` under the file's own name."""

    def test_converted_files_turn_back_to_the_command_lines_bytes(self):
        fresh_page()
        sources = []
        for mode in harness.MODES:
            source = work / f"film-{mode}.srt"
            source.write_bytes((FIXTURES / f"persian.{mode}.expected").read_bytes())
            sources.append(source)
        ordinary = FIXTURES / "persian.srt"
        page.choose(sources + [ordinary])
        self.assertEqual(page.item(ordinary.name).find_elements(By.CSS_SELECTOR, "button"), [])
        for source in sources:
            with self.subTest(file=source.name):
                item = page.item(source.name)
                self.assertEqual(item.find_elements(By.CSS_SELECTOR, "a.ordinary"), [])
                button = item.find_element(By.CSS_SELECTOR, "button.turn-back")
                self.assertEqual(button.text, "برگرداندن به متن عادی")
                button.click()
                page.wait(lambda d: page.item(source.name).find_elements(By.CSS_SELECTOR,
                                                                         "a.ordinary"))
                item = page.item(source.name)
                self.assertEqual(item.get_attribute("data-turned-back"), "true")
                # The ordinary text takes the place of the offer and of the conversion.
                self.assertEqual(item.find_elements(By.CSS_SELECTOR, "button, a.download"), [])
                self.assertEqual(page.download(source.name, link="a.ordinary"),
                                 harness.native_unconvert(source))
        # The preview shows the ordinary text, right to left.
        item = page.item(sources[0].name)
        item.find_element(By.CSS_SELECTOR, "summary").click()
        pane = item.find_element(By.CSS_SELECTOR, "pre.original")
        self.assertEqual(pane.value_of_css_property("direction"), "rtl")
        self.assertIn("سلام 123", pane.text)
        # The offer taken holds through another mode and another language.
        page.set_mode("shape")
        choose_language("ar")
        for source in sources:
            with self.subTest(file=source.name):
                item = page.item(source.name)
                self.assertIn("تنزيل النص العادي", item.find_element(By.CSS_SELECTOR,
                                                                      "a.ordinary").text)
                self.assertEqual(page.download(source.name, link="a.ordinary"),
                                 harness.native_unconvert(source))
        choose_language("fa")
        # "Download all" takes the ordinary texts and the other file's conversion.
        page.driver.find_element(By.ID, "download-all").click()
        expected = {s.name: harness.native_unconvert(s) for s in sources}
        expected[ordinary.name] = harness.native_convert(ordinary, "shape", work)
        targets = {name: page.download_dir / name for name in expected}
        page.wait(lambda d: all(t.exists() for t in targets.values())
                  and not any(page.download_dir.glob("*.crdownload")))
        for name, target in targets.items():
            with self.subTest(download=name):
                self.assertEqual(target.read_bytes(), expected[name])
            target.unlink()
        self.assertEqual(sorted(p.name for p in page.download_dir.iterdir()), [])
        self.assertEqual(page.console_errors(), [])


class UseByKeyboardAndLanguage(unittest.TestCase):
    def test_every_control_is_labelled(self):
        fresh_page()
        unlabelled = page.driver.execute_script("""
            return [...document.querySelectorAll('input, button, select, textarea')]
              .filter(e => !(e.labels && e.labels.length) && !e.textContent.trim()
                           && !e.getAttribute('aria-label'))
              .map(e => e.outerHTML);""")
        self.assertEqual(unlabelled, [])
        html = page.driver.find_element(By.TAG_NAME, "html")
        self.assertEqual((html.get_attribute("lang"), html.get_attribute("dir")), ("fa", "rtl"))

    def test_text_contrast_is_at_least_4_5(self):
        fresh_page()
        broken = work / "broken.srt"
        broken.write_bytes(INVALID_UTF8)
        empty = work / "no-cues.srt"
        empty.write_bytes(b"no cue here\r\n")
        page.choose([FIXTURES / "persian.srt", broken, empty])
        page.item("persian.srt").find_element(By.CSS_SELECTOR, "summary").click()
        low = page.driver.execute_script("""
            const rgb = c => c.match(/[\\d.]+/g).map(Number);
            const lum = ([r, g, b]) => [r, g, b].map(v => {
                v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; })
              .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
            const background = e => {
              for (; e; e = e.parentElement) {
                const c = rgb(getComputedStyle(e).backgroundColor);
                if (c.length < 4 || c[3] > 0) return c;
              }
              return [255, 255, 255];
            };
            const low = [];
            for (const e of document.querySelectorAll('body *')) {
              const text = [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim());
              if (!text || !e.getClientRects().length) continue;
              const a = lum(rgb(getComputedStyle(e).color)), b = lum(background(e));
              const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
              if (ratio < 4.5) low.push(e.tagName + '.' + e.className + ' ' + ratio.toFixed(2));
            }
            return low;""")
        self.assertEqual(low, [])

    def test_mode_change_and_download_from_the_keyboard(self):
        fresh_page()
        page.choose([FIXTURES / "structure.srt"])
        driver = page.driver
        driver.execute_script("document.activeElement && document.activeElement.blur()")
        order = []
        for _ in range(14):
            ActionChains(driver).send_keys(Keys.TAB).perform()
            active = driver.switch_to.active_element
            order.append(active.get_attribute("id") or active.get_attribute("class")
                         or active.tag_name)
        # Language switch, file input, the checked screen, the checked mode, the device options,
        # then the result's download link (helps such as the screens' table may come between).
        wanted = ["language", "files", "target-tv", "mode-full", "opt-encoding", "opt-letters",
                  "opt-digits", "opt-lam-alef", "download"]
        reached = order[:order.index("download") + 1] if "download" in order else order
        self.assertEqual([name for name in reached if name in wanted], wanted, order)
        radio = driver.find_element(By.ID, "mode-full")
        radio.send_keys(Keys.ARROW_DOWN)  # next mode in the group: shaping only
        page.wait(lambda d: d.find_element(By.ID, "results").get_attribute("data-mode") == "shape")
        link = page.item("structure.srt").find_element(By.CSS_SELECTOR, "a.download")
        target = page.download_dir / "structure.srt"
        link.send_keys(Keys.ENTER)
        page.wait(lambda d: target.exists() and not any(page.download_dir.glob("*.crdownload")))
        self.assertEqual(target.read_bytes(),
                         harness.native_convert(FIXTURES / "structure.srt", "shape", work))
        target.unlink()

    def test_every_language_names_every_word(self):
        """Each language has every text of the others (none shows a key or a missing word), the
        page turns to its direction, and what a file was read as is said in it."""
        fresh_page()
        page.choose([FIXTURES / "enc-utf16le-cr.srt"])
        missing = page.driver.execute_script("""
            const texts = self.velorinTexts, keys = new Set();
            for (const table of Object.values(texts)) Object.keys(table).forEach(k => keys.add(k));
            const missing = [];
            for (const [language, table] of Object.entries(texts)) {
              for (const key of keys) if (!(key in table)) missing.push(language + ':' + key);
              for (const name of Object.keys(texts.en.encodings))
                if (!table.encodings[name]) missing.push(language + ':encodings:' + name);
            }
            for (const e of document.querySelectorAll('[data-i18n]'))
              for (const table of Object.values(texts))
                if (typeof table[e.dataset.i18n] !== 'string') missing.push(e.dataset.i18n);
            return missing;""")
        self.assertEqual(missing, [])
        # (language, dir, the file choice's label, the encoding as shown, the output encoding
        # named by what it is for)
        cases = [("en", "ltr", "Choose subtitle files", "Unicode", "For most TVs"),
                 ("ar", "rtl", "اختر ملفات الترجمة", "يونيكود", "لمعظم أجهزة التلفاز"),
                 ("fa", "rtl", "فایل‌های زیرنویس", "یونیکد", "برای بیشتر تلویزیون‌ها"),
                 ("he", "rtl", "קובצי כתוביות", "יוניקוד", "לרוב הטלוויזיות")]
        for language, direction, label, encoding, purpose in cases:
            with self.subTest(language=language):
                choose_language(language)
                html = page.driver.find_element(By.TAG_NAME, "html")
                self.assertEqual((html.get_attribute("lang"), html.get_attribute("dir")),
                                 (language, direction))
                self.assertIn(label, page.driver.find_element(
                    By.CSS_SELECTOR, "label[for=files]").text)
                shown = page.item("enc-utf16le-cr.srt").find_element(By.CSS_SELECTOR,
                                                                     "dd.encoding").text
                self.assertIn(encoding, shown)
                self.assertNotIn("endian", shown)
                if language != "en":  # no English word is left in what the page says
                    self.assertNotIn("mark", shown)
                self.assertIn(purpose, page.driver.find_element(
                    By.CSS_SELECTOR, "#opt-encoding option[value=utf16]").text)


class Offline(unittest.TestCase):
    def test_no_request_leaves_the_page(self):
        fresh_page()
        page.driver.get(page.origin + "/index.html")
        page.wait(lambda d: d.execute_script(
            "return performance.getEntriesByName('velorin-ready').length > 0"))
        page.choose([FIXTURES / "persian.srt", FIXTURES / "enc-cp1256-mixed.srt"])
        page.set_mode("reverse")
        page.download("persian.srt")
        own = page.origin + "/"
        urls = page.requests()
        self.assertTrue(any(u.endswith("/velorin.wasm") for u in urls), urls)
        foreign = [u for u in urls if not u.startswith(own) and not u.startswith("blob:" + own)
                   and not u.startswith("data:")]
        self.assertEqual(foreign, [])
        files = {"/", "/index.html", "/page.js", "/texts.js", "/page.css", "/velorin.js",
                 "/velorin.wasm", "/manifest.webmanifest", "/sw.js", "/icon.svg", "/icon-192.png",
                 "/icon-512.png", "/screens-en.png", "/screens-fa.png", "/screens-ar.png"}
        self.assertLessEqual(set(server.requested), files)

    def test_the_page_refuses_to_reach_anything_else(self):
        fresh_page()
        # Even code that tried would be stopped by the page's content security policy: a fetch
        # elsewhere on this machine fails before any connection, with a policy violation.
        outcome = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            let violated = '';
            document.addEventListener('securitypolicyviolation',
                                      e => { violated = e.violatedDirective; });
            fetch('http://127.0.0.1:9/elsewhere').then(() => done('fetched'), () =>
                setTimeout(() => done('refused:' + violated), 100));""")
        self.assertEqual(outcome, "refused:connect-src")


class SingleFile(unittest.TestCase):
    """velorin.html opened from disk: the whole page in one file."""

    def test_fixtures_from_disk_in_every_mode(self):
        fresh_page(single_file=True)
        check_fixtures_in_every_mode(self)
        page.set_mode("full")
        page.item("persian.srt").find_element(By.CSS_SELECTOR, "summary").click()
        # Nothing but the file itself (and the results it makes in the browser) was asked for.
        own = harness.single_file().as_uri()
        foreign = [u for u in page.requests() if u != own and not u.startswith("blob:")
                   and not u.startswith("data:")]
        self.assertEqual(foreign, [])
        self.assertEqual(page.console_errors(), [])


    def test_served_page_offers_the_single_file_which_does_not_offer_itself(self):
        fresh_page()
        link = page.driver.find_element(By.CSS_SELECTOR, "#keep-file a")
        target = page.download_dir / "velorin.html"
        link.click()
        page.wait(lambda d: target.exists() and not any(page.download_dir.glob("*.crdownload")))
        self.assertEqual(target.read_bytes(), harness.single_file().read_bytes())
        target.unlink()
        fresh_page(single_file=True)
        self.assertFalse(page.driver.find_element(By.ID, "keep-file").is_displayed())

    def test_a_browser_that_cannot_unpack_the_module_is_told_so(self):
        added = page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "delete window.DecompressionStream;"})
        try:
            page.driver.get(harness.single_file().as_uri())
            status = page.driver.find_element(By.ID, "status")
            page.wait(lambda d: "مرورگر" in status.text)
            self.assertIn("به‌روز", status.text)  # says what to do
        finally:
            page.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {
                "identifier": added["identifier"]})


class Remembered(unittest.TestCase):
    def test_language_and_options_survive_a_reload(self):
        """Served and from disk: the language and every option come back after a reload, and
        the conversion uses them."""
        for single_file in (False, True):
            with self.subTest(single_file=single_file):
                fresh_page(single_file)
                choose_language("ar")
                page.driver.find_element(By.ID, "mode-reverse").click()
                Select(page.driver.find_element(By.ID, "opt-encoding")).select_by_value("utf8")
                Select(page.driver.find_element(By.ID, "opt-digits")).select_by_value("persian")
                Select(page.driver.find_element(By.ID, "opt-lam-alef")).select_by_value(
                    "ligature")
                page.driver.refresh()
                page.wait_ready()
                html = page.driver.find_element(By.TAG_NAME, "html")
                self.assertEqual((html.get_attribute("lang"), html.get_attribute("dir")),
                                 ("ar", "rtl"))
                self.assertTrue(page.driver.find_element(By.ID, "mode-reverse").is_selected())
                source = FIXTURES / "persian.srt"
                page.choose([source])
                self.assertEqual(page.download(source.name), harness.native_convert(
                    source, "reverse", work,
                    ["--encoding", "utf8", "--digits", "persian", "--lam-alef", "ligature"]))
                self.assertEqual(page.console_errors(), [])

    def test_unusable_stored_choices_are_ignored(self):
        """Choices stored by another version of the page, or damaged, give the defaults."""
        fresh_page()
        for stored in ('{"mode": "sideways", "digits": "roman"}', "not json", "null"):
            with self.subTest(stored=stored):
                page.driver.execute_script(
                    "localStorage.setItem('velorin.options', arguments[0]);"
                    "localStorage.setItem('velorin.language', 'xx');", stored)
                page.driver.refresh()
                page.wait_ready()
                self.assertEqual(page.driver.find_element(By.TAG_NAME, "html")
                                 .get_attribute("lang"), "fa")
                self.assertTrue(page.driver.find_element(By.ID, "mode-full").is_selected())
                self.assertEqual(page.driver.find_element(By.ID, "opt-digits")
                                 .get_attribute("value"), "arabic-indic")
                self.assertEqual(page.console_errors(), [])


class InstallableApp(unittest.TestCase):
    """The served site as an app: installable, kept for use without network, updated when
    online. Each test has its own server and browser profile, as a new user would. The site is
    served from a folder, /velorin/, beside a page that is not part of it."""

    def setUp(self):
        root = work / "app-root"
        shutil.rmtree(root, ignore_errors=True)
        self.site = root / "velorin"
        shutil.copytree(harness.site_dir(), self.site)
        (root / "outside.html").write_text("<!doctype html><title>outside</title>")
        self.server = harness.SiteServer(root)
        self.port = self.server.httpd.server_address[1]
        (work / "app-downloads").mkdir(exist_ok=True)
        self.page = harness.Page(self.server.origin, work / "app-downloads")

    def tearDown(self):
        self.page.close()
        if self.server:
            self.server.close()

    def visit(self):
        self.page.load(f"http://127.0.0.1:{self.port}/velorin/index.html")

    def test_installable_in_persian_with_nothing_in_the_console(self):
        self.visit()
        self.page.wait_for_service_worker()
        errors = self.page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors.get("installabilityErrors"), [])
        manifest = json.loads((self.site / "manifest.webmanifest").read_text(encoding="utf-8"))
        persian = re.compile("[\u0600-\u06ff]")
        self.assertRegex(manifest["name"], persian)
        self.assertRegex(manifest["short_name"], persian)
        self.assertEqual(self.page.console_errors(), [])

    def test_reload_converts_with_the_server_stopped(self):
        self.visit()
        self.page.wait_for_service_worker()
        self.server.close()
        self.server = None
        self.page.driver.refresh()
        self.page.wait_ready()
        source = FIXTURES / "persian.srt"
        self.page.choose([source])
        self.assertEqual(self.page.download(source.name),
                         harness.native_convert(source, "full", work))
        self.assertEqual(self.page.console_errors(), [])

    def test_new_version_is_taken_on_the_next_visit_online(self):
        self.visit()
        self.page.wait_for_service_worker()
        # A new version of the page: another title and another worker.
        index = self.site / "index.html"
        index.write_text(index.read_text(encoding="utf-8").replace(
            "<head>", '<head>\n<meta name="velorin-version" content="next">'), encoding="utf-8")
        worker = self.site / "sw.js"
        worker.write_text(re.sub(r"const VERSION = '[^']*'", "const VERSION = 'next'",
                                 worker.read_text(encoding="utf-8")), encoding="utf-8")
        version = 'return document.querySelector("meta[name=velorin-version]") !== null'
        # The visit that finds the new version still shows the one it started with ...
        self.visit()
        self.assertFalse(self.page.driver.execute_script(version))
        self.page.wait(lambda d: d.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistration().then(r => done(!!(r && r.waiting)));"""))
        # ... and the next one the new version, which is also what is kept from then on.
        driver = self.page.driver
        old_tab = driver.current_window_handle
        driver.switch_to.new_window("tab")  # the page closed, as a user leaves it
        new_tab = driver.current_window_handle
        driver.switch_to.window(old_tab)
        driver.close()
        driver.switch_to.window(new_tab)
        # The new worker takes over once the old page is gone (it then drops the old files);
        # a page of the same server outside the site sees that happen.
        driver.get(f"http://127.0.0.1:{self.port}/outside.html")
        self.page.wait(lambda d: d.execute_async_script("""
            const done = arguments[arguments.length - 1];
            caches.keys().then(k => done(JSON.stringify(k) === '["velorin-next"]'));"""))
        self.visit()
        self.assertTrue(self.page.driver.execute_script(version))


def native_for(source, target, flags=()):
    """What `velorin convert --for TARGET` writes for `source` (--force: the page, too, converts
    a file already right for the target, after its warning)."""
    out = work / f"native-for-{target}-{Path(source).name}"
    run = subprocess.run([str(harness.native_cli()), "convert", str(source), "-o", str(out),
                          "--for", target, "--force", *flags],
                         capture_output=True, stdin=subprocess.DEVNULL)
    if run.returncode != 0 or not out.exists():
        raise AssertionError(f"the command line did not convert {source} --for {target}: "
                             + run.stderr.decode("utf-8", "replace"))
    data = out.read_bytes()
    out.unlink()
    return data


def set_target(target):
    radio = page.driver.find_element(By.ID, f"target-{target}")
    if not radio.is_selected():
        radio.click()
    page.wait(lambda d: d.find_element(By.ID, "results").get_attribute("data-target") == target)


class Targets(unittest.TestCase):
    """The screen chosen on the page: the command line's bytes for each, from a file of any
    kind, and what kind each file opened is."""

    def test_each_target_downloads_the_command_lines_bytes(self):
        fresh_page()
        tv_file = work / "made-for-tv.srt"
        tv_file.write_bytes(native_for(FIXTURES / "persian.srt", "tv"))
        sources = [FIXTURES / "persian.srt", tv_file]
        page.choose(sources)
        modes = page.driver.find_element(By.CSS_SELECTOR, "#modes input")
        for target in ("player", "traditional", "plain", "tv"):
            set_target(target)
            self.assertEqual(modes.is_enabled(), target == "tv")
            for source in sources:
                with self.subTest(target=target, file=source.name):
                    self.assertEqual(page.download(source.name), native_for(source, target))
        page.select("opt-letters", "arabic")
        set_target("player")
        self.assertEqual(page.download("persian.srt"),
                         native_for(FIXTURES / "persian.srt", "player", ["--letters", "arabic"]))

    def test_each_file_says_what_it_holds(self):
        fresh_page()
        made = {}
        for target in ("tv", "player"):
            made[target] = work / f"made-for-{target}.srt"
            made[target].write_bytes(native_for(FIXTURES / "persian.srt", target))
        page.choose([FIXTURES / "persian.srt", made["tv"], made["player"]])
        cases = [("persian.srt", "plain", "This file holds plain text"),
                 (made["tv"].name, "full", "made for TVs without Persian support"),
                 (made["player"].name, "marked", "made for players")]
        # A change of language draws the list anew: each item is looked up after it.
        choose_language("en")
        for name, kind, words in cases:
            with self.subTest(file=name):
                item = page.item(name)
                self.assertEqual(item.get_attribute("data-kind"), kind)
                self.assertIn(words, item.find_element(By.CSS_SELECTOR, "p.kind").text)
        choose_language("fa")
        self.assertIn("تلویزیون", page.item(made["tv"].name).find_element(
            By.CSS_SELECTOR, "p.kind").text)
        table = page.driver.find_element(By.ID, "screen-table")
        self.assertGreaterEqual(len(table.find_elements(By.CSS_SELECTOR, "tbody tr")), 4)

    def test_lines_that_cannot_show_right_without_marks_are_told(self):
        """A line that starts with a number cannot be arranged for a player without direction
        marks: converting for one says how many such lines there are and names the player
        choice in the page's own words; the player choice writes them right, without a word."""
        fresh_page()
        source = work / "number-first.srt"
        source.write_bytes("1\r\n00:00:01,000 --> 00:00:02,000\r\n25 سال\r\n\r\n"
                           "2\r\n00:00:03,000 --> 00:00:04,000\r\nسلام.\r\n".encode())
        page.choose([source])
        cases = [("traditional", "1"), ("player", "0"), ("tv", "0")]
        for target, unmarked in cases:
            with self.subTest(target=target):
                set_target(target)
                item = page.item(source.name)
                self.assertEqual(item.get_attribute("data-unmarked-lines"), unmarked)
                self.assertEqual(bool(item.find_elements(By.CSS_SELECTOR, ".unmarked-lines")),
                                 unmarked != "0")
        set_target("traditional")
        words = {"en": "For players (Plex, Jellyfin, Kodi, phones)", "fa": "برای پخش‌کننده‌ها",
                 "ar": "للمشغلات", "he": "לנגנים"}
        for language, player in words.items():
            with self.subTest(language=language):
                choose_language(language)
                warning = page.item(source.name).find_element(By.CSS_SELECTOR, ".unmarked-lines")
                self.assertIn(player, warning.text)
        self.assertEqual(page.download(source.name), native_for(source, "traditional"))

    def test_the_screen_chosen_survives_a_reload(self):
        fresh_page()
        page.driver.find_element(By.ID, "target-traditional").click()
        page.driver.refresh()
        page.wait_ready()
        self.assertTrue(page.driver.find_element(By.ID, "target-traditional").is_selected())
        self.assertFalse(page.driver.find_element(By.CSS_SELECTOR, "#modes input").is_enabled())
        self.assertEqual(page.console_errors(), [])


class Corpus(unittest.TestCase):
    def test_every_real_subtitle_in_every_mode(self):
        sources = sorted(harness.corpus_dir().glob("*.srt")) if harness.corpus_dir().is_dir() \
            else []
        if not sources:
            self.skipTest(f"no real subtitles in {harness.corpus_dir()}")
        fresh_page()
        page.choose(sources)
        for mode in harness.MODES:
            page.set_mode(mode)
            for source in sources:
                with self.subTest(mode=mode, file=source.name):
                    self.assertEqual(page.download(source.name),
                                     harness.native_convert(source, mode, work))


def main():
    loader = unittest.TestLoader()
    module = sys.modules[__name__]
    names = sys.argv[1:]
    suite = loader.loadTestsFromNames(names, module) if names else \
        loader.loadTestsFromModule(module)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    if not result.wasSuccessful():
        return 1
    return 77 if result.testsRun > 0 and len(result.skipped) == result.testsRun else 0


if __name__ == "__main__":
    sys.exit(main())
