# SPDX-License-Identifier: MIT
"""Drives the built web page in headless Chromium: a local server on 127.0.0.1 (or the single
file velorin.html opened from disk), a browser through chromedriver, file choice through the
page's file input, downloads into a folder, and the native command line for the reference
bytes. Shared by the browser tests, the benchmark and the screenshots."""

import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

REPO = Path(__file__).resolve().parents[2]
MODES = ("full", "shape", "reverse")


def site_dir():
    return Path(os.environ.get("VELORIN_SITE_DIR", REPO / "build/web/web/site"))


def single_file():
    """The single-file page, as the web build writes it into the site."""
    return site_dir() / "velorin.html"


def native_cli():
    return Path(os.environ.get("VELORIN_CLI", REPO / "build/default/cli/velorin"))


def corpus_dir():
    env = os.environ.get("VELORIN_CORPUS_DIR")
    return Path(env) if env else REPO.parent / "shared/corpus"


def native_run(source, mode, work_dir, flags=()):
    """The command line's result for `source` in `mode` (with further `flags`): (exit status,
    output bytes or None, standard error). --force: the page, too, converts a converted source
    when asked (it warns first). --languages all: the page converts whatever it is given; the
    command line's gate for media libraries would leave a Latin-only fixture alone."""
    target = Path(work_dir) / f"native-{mode}-{Path(source).name}"
    run = subprocess.run([str(native_cli()), "convert", str(source), "-o", str(target),
                          "--mode", mode, "--force", "--languages", "all", *flags],
                         capture_output=True, stdin=subprocess.DEVNULL)
    data = target.read_bytes() if target.exists() else None
    if target.exists():
        target.unlink()
    return run.returncode, data, run.stderr.decode("utf-8", "replace")


def native_convert(source, mode, work_dir, flags=()):
    """The command line's output bytes for `source` in `mode`; fails when it refuses."""
    status, data, error = native_run(source, mode, work_dir, flags)
    if status != 0 or data is None:
        raise AssertionError(f"the command line did not convert {source}: {error}")
    return data


def native_unconvert(source):
    """The bytes `velorin unconvert` writes for `source` with its defaults; fails when it
    refuses."""
    run = subprocess.run([str(native_cli()), "unconvert", str(source), "-o", "-"],
                         capture_output=True, stdin=subprocess.DEVNULL)
    if run.returncode != 0:
        raise AssertionError(f"the command line did not unconvert {source}: "
                             + run.stderr.decode("utf-8", "replace"))
    return run.stdout


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_head(self):
        self.server.requested.append(self.path)
        return super().send_head()


class SiteServer:
    """The built page served on 127.0.0.1 (a free port, or `port`: a server started again on the
    port of one stopped keeps the page's origin), remembering every path asked for."""

    def __init__(self, directory, port=0):
        handler = functools.partial(_QuietHandler, directory=str(directory))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.httpd.requested = []
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def origin(self):
        return f"http://127.0.0.1:{self.httpd.server_address[1]}"

    @property
    def requested(self):
        return list(self.httpd.requested)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Page:
    """One headless Chromium showing the page, with its downloads going to `download_dir`."""

    def __init__(self, origin, download_dir, width=1280, height=900):
        self.origin = origin
        self.download_dir = Path(download_dir)
        self.profile = tempfile.mkdtemp(prefix="velorin-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                    "--no-first-run", "--no-default-browser-check", "--disable-quic",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--disable-extensions", "--disable-default-apps",
                    "--metrics-recording-only", "--password-store=basic",
                    f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
                    "--lang=fa"):
            options.add_argument(arg)
        options.add_experimental_option("prefs", {
            "download.default_directory": str(self.download_dir),
            "download.prompt_for_download": False,
            "profile.default_content_setting_values.automatic_downloads": 1,
        })
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {
            "behavior": "allow", "downloadPath": str(self.download_dir)})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # --- page use ---------------------------------------------------------------------------

    def load(self, url=None):
        """Opens the served page (or `url`) and waits until its module is ready."""
        self.driver.get(url or self.origin + "/index.html")
        self.wait_ready()

    def wait_ready(self):
        self.wait(lambda d: d.execute_script(
            "return performance.getEntriesByName('velorin-ready').length > 0"), 60)

    def ready_time(self):
        """Milliseconds from the start of the navigation to the module being ready."""
        return self.driver.execute_script(
            "return performance.getEntriesByName('velorin-ready')[0].startTime")

    def console_errors(self):
        """The browser console's errors since the last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def wait_for_service_worker(self):
        """Waits until the page's service worker is active (it then keeps every file)."""
        self.driver.set_script_timeout(60)
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(r => done(r.active.scriptURL),
                                                e => done('failed: ' + e));""")

    def wait(self, condition, timeout=60):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(condition)

    def set_mode(self, mode):
        radio = self.driver.find_element(By.ID, f"mode-{mode}")
        if not radio.is_selected():
            radio.click()
        self.wait(lambda d: d.find_element(By.ID, "results").get_attribute("data-mode") == mode)

    def select(self, select_id, value):
        """Picks `value` in a drop-down list and waits for the conversion it starts."""
        element = Select(self.driver.find_element(By.ID, select_id))
        if element.first_selected_option.get_attribute("value") == value:
            return
        before = self.generation()
        element.select_by_value(value)
        self.wait(lambda d: self.generation() > before)

    def choose(self, paths):
        """Gives `paths` to the file input and waits until every file has its result."""
        file_input = self.driver.find_element(By.ID, "files")
        self.driver.execute_script("arguments[0].value = ''", file_input)
        before = self.generation()
        file_input.send_keys("\n".join(str(Path(p).resolve()) for p in paths))
        self.wait(lambda d: self.generation() > before
                  and len(self.items()) == len(paths), 120)

    def generation(self):
        value = self.driver.find_element(By.ID, "results").get_attribute("data-generation")
        return int(value or 0)

    def items(self):
        return self.driver.find_elements(By.CSS_SELECTOR, "#results > li")

    def item(self, name):
        for element in self.items():
            if element.get_attribute("data-name") == name:
                return element
        raise AssertionError(f"no result shown for {name}")

    def download(self, name, timeout=60, link="a.download"):
        """Clicks the file's download link (the CSS selector `link` inside its result) and
        returns the downloaded bytes (then removes them)."""
        link = self.item(name).find_element(By.CSS_SELECTOR, link)
        target = self.download_dir / name
        if target.exists():
            target.unlink()
        self.driver.execute_script("arguments[0].click()", link)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if target.exists() and not any(self.download_dir.glob("*.crdownload")):
                data = target.read_bytes()
                target.unlink()
                return data
            time.sleep(0.05)
        raise AssertionError(f"{name} was not downloaded within {timeout} s")

    def requests(self):
        """Every URL the page asked for since the last call (from the DevTools network log)."""
        import json
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls
