#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Screenshots of the web page in headless Chromium, at a desktop and a phone width, with the
bundled sample converted and its preview open: docs/web-desktop.png and docs/web-phone.png.
Needs the built page (cmake --workflow --preset web) and Debian's chromium, chromium-driver and
python3-selenium. Usage: tools/web_screenshots.py [--lang fa|ar|he|en]"""

import argparse
import base64
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/web"))
import page_harness as harness  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

SIZES = {"desktop": (1280, False), "phone": (390, True)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lang", choices=("fa", "ar", "he", "en"), default="fa")
    parser.add_argument("--out", default=str(harness.REPO / "docs"))
    args = parser.parse_args()
    sample = harness.REPO / "docs/sample/sample.srt"
    work = Path(tempfile.mkdtemp(prefix="velorin-shots-"))
    server = harness.SiteServer(harness.site_dir())
    try:
        for label, (width, mobile) in SIZES.items():
            page = harness.Page(server.origin, work, width=width, height=900)
            try:
                page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": 900, "deviceScaleFactor": 1, "mobile": mobile})
                page.load()
                Select(page.driver.find_element(By.ID, "language")).select_by_value(args.lang)
                page.choose([sample])
                page.item(sample.name).find_element(By.CSS_SELECTOR, "summary").click()
                height = page.driver.execute_script(
                    "return document.documentElement.scrollHeight")
                page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
                shot = page.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
                target = Path(args.out) / f"web-{label}.png"
                target.write_bytes(base64.b64decode(shot["data"]))
                print(f"web_screenshots: wrote {target}")
            finally:
                page.close()
    finally:
        server.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
