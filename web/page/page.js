// The Velorin page: reads the chosen subtitle files in the browser, converts them with the
// WebAssembly module (velorin.js / velorin.wasm, built from the same C++ as the command line)
// and offers each result for download under its own name. Nothing is sent anywhere.
'use strict';

(function () {
  const LRI = '\u2066';
  const PDI = '\u2069';

  const TEXT = {
    fa: {
      pageTitle: 'ولورین — زیرنویس فارسی برای تلویزیون',
      title: 'ولورین — زیرنویس فارسی برای تلویزیون',
      intro: 'زیرنویس‌های ' + LRI + '.srt' + PDI +
          ' را برای تلویزیون‌ها و پخش‌کننده‌هایی آماده می‌کند که حروف فارسی را جدا یا وارونه نشان می‌دهند.',
      privacy: 'همه‌چیز در همین مرورگر انجام می‌شود: هیچ فایلی جایی فرستاده نمی‌شود.',
      stepFiles: '۱. فایل‌ها',
      pick: 'فایل‌های زیرنویس (' + LRI + '.srt' + PDI + ') را انتخاب کنید یا اینجا رها کنید',
      pickButton: 'انتخاب فایل‌ها',
      pickHint: 'می‌توانید چند فایل را با هم انتخاب کنید.',
      stepMode: '۲. روش تبدیل',
      mode: 'روش',
      modeFull: 'کامل: شکل حروف و ترتیب نمایش (پیشنهادی)',
      modeFullHint: 'برای دستگاهی که نه حروف را به هم می‌چسباند و نه راست‌به‌چپ می‌نویسد. خروجی پیش‌فرض: UTF-16.',
      modeShape: 'فقط شکل حروف',
      modeShapeHint: 'برای دستگاهی که راست‌به‌چپ می‌نویسد ولی حروف را به هم نمی‌چسباند. خروجی پیش‌فرض: UTF-16.',
      modeReverse: 'فقط وارونه',
      modeReverseHint: 'برای دستگاهی که حروف را می‌چسباند ولی چپ‌به‌راست می‌نویسد. خروجی پیش‌فرض: ' + LRI + 'Windows\u20111256' + PDI + '.',
      deviceOptions: 'تنظیمات دستگاه',
      optEncoding: 'کدگذاری خروجی',
      encodingDefault: 'همان روش تبدیل',
      encodingUtf16: 'UTF-16',
      encodingUtf8Bom: 'UTF-8 با نشانه',
      encodingUtf8: 'UTF-8 بدون نشانه',
      encodingCp1256: 'Windows-1256',
      optLetters: 'حروف',
      lettersPersian: 'فارسی',
      lettersArabic: 'عربی (بدون جایگزینی حروف فارسی)',
      optDigits: 'ارقام',
      digitsArabicIndic: 'عربی-هندی (٠١٢)',
      digitsPersian: 'فارسی (۰۱۲)',
      digitsKeep: 'همان‌طور که نوشته شده',
      optLamAlef: 'لام‌الف',
      lamAlefSeparate: 'دو حرف (ل + ا)',
      lamAlefLigature: 'یک نویسه (لا)',
      stepResults: '۳. نتیجه',
      loading: 'در حال آماده شدن…',
      ready: 'آماده است. فایل‌های زیرنویس را انتخاب کنید.',
      loadFailed: 'برنامهٔ تبدیل بارگذاری نشد. صفحه را دوباره باز کنید.',
      converting: 'در حال تبدیل…',
      done: (ok, failed) => failed === 0
          ? number(ok) + ' فایل تبدیل شد.'
          : number(ok) + ' فایل تبدیل شد، ' + number(failed) + ' فایل تبدیل نشد.',
      downloadAll: 'دریافت همهٔ فایل‌ها',
      footer: 'ولورین در مرورگر شما اجرا می‌شود و به اینترنت نیازی ندارد.',
      otherLanguage: 'English',
      encoding: 'کدگذاری فایل',
      cues: 'زیرنویس‌های تبدیل‌شده',
      download: (name) => 'دریافت ' + LRI + name + PDI,
      downloadAnyway: (name) => 'دریافت ' + LRI + name + PDI + ' با وجود هشدار',
      preview: 'پیش‌نمایش چند زیرنویس اول',
      original: 'فایل اصلی',
      tv: 'آنچه تلویزیون نشان می‌دهد',
      alreadyConverted: 'به نظر می‌رسد این فایل قبلاً تبدیل شده است. تبدیل دوباره، آن را روی تلویزیون به‌هم‌ریخته نشان می‌دهد.',
      skippedTimingLines: (n) => number(n) + ' خط «' + LRI + '-->' + PDI +
          '» دارد ولی خط زمان‌بندی درستی نیست؛ زیرنویس آن در خروجی نیامده است.',
      hasNul: 'در میان متن این فایل نویسهٔ تهی (NUL) هست؛ یعنی یا زیرنویس متنی نیست یا کدگذاری‌اش شناخته نشد. چیزی تبدیل نشد.',
      noCues: 'در این فایل هیچ زیرنویسی (خط زمان‌بندی مانند ' + LRI + '00:00:01,000 --> 00:00:02,000' + PDI + ') پیدا نشد.',
      notSrt: 'این فایل زیرنویس ' + LRI + '.srt' + PDI + ' نیست و کنار گذاشته شد.',
      badUtf8: 'فایل با نشانهٔ UTF-8 شروع می‌شود ولی متن آن UTF-8 درست نیست؛ احتمالاً خراب شده است. آن را در یک ویرایشگر باز کنید و دوباره با کدگذاری UTF-8 ذخیره کنید.',
      oddUtf16: 'فایل UTF-16 است ولی ناقص است (تعداد بایت‌های آن فرد است). فایل را دوباره دریافت یا ذخیره کنید.',
      failed: 'این فایل تبدیل نشد.',
      readFailed: 'این فایل خوانده نشد.',
      details: 'جزئیات',
    },
    en: {
      pageTitle: 'Velorin — Persian subtitles for your TV',
      title: 'Velorin — Persian subtitles for your TV',
      intro: 'Prepares .srt subtitles for TVs and players that draw Persian letters apart or backwards.',
      privacy: 'Everything happens in this browser: no file is sent anywhere.',
      stepFiles: '1. Files',
      pick: 'Choose subtitle files (.srt) or drop them here',
      pickButton: 'Choose files',
      pickHint: 'You can choose several files at once.',
      stepMode: '2. Conversion',
      mode: 'Mode',
      modeFull: 'Full: letter shapes and display order (recommended)',
      modeFullHint: 'For devices that neither join letters nor write right to left. Written as UTF-16 by default.',
      modeShape: 'Letter shapes only',
      modeShapeHint: 'For devices that write right to left but do not join letters. Written as UTF-16 by default.',
      modeReverse: 'Reverse only',
      modeReverseHint: 'For devices that join letters but write left to right. Written as Windows\u20111256 by default.',
      deviceOptions: 'Device options',
      optEncoding: 'Output encoding',
      encodingDefault: 'The mode’s own',
      encodingUtf16: 'UTF-16',
      encodingUtf8Bom: 'UTF-8 with mark',
      encodingUtf8: 'UTF-8 without mark',
      encodingCp1256: 'Windows-1256',
      optLetters: 'Letters',
      lettersPersian: 'Persian',
      lettersArabic: 'Arabic (no Persian letter substitution)',
      optDigits: 'Digits',
      digitsArabicIndic: 'Arabic-Indic (٠١٢)',
      digitsPersian: 'Persian (۰۱۲)',
      digitsKeep: 'As typed',
      optLamAlef: 'Lam-alef',
      lamAlefSeparate: 'Two letters (ل + ا)',
      lamAlefLigature: 'One character (لا)',
      stepResults: '3. Results',
      loading: 'Getting ready…',
      ready: 'Ready. Choose your subtitle files.',
      loadFailed: 'The converter could not be loaded. Please open the page again.',
      converting: 'Converting…',
      done: (ok, failed) => failed === 0
          ? ok + (ok === 1 ? ' file converted.' : ' files converted.')
          : ok + ' converted, ' + failed + ' could not be converted.',
      downloadAll: 'Download all files',
      footer: 'Velorin runs in your browser and needs no internet connection.',
      otherLanguage: 'فارسی',
      encoding: 'File encoding',
      cues: 'Cues converted',
      download: (name) => 'Download ' + LRI + name + PDI,
      downloadAnyway: (name) => 'Download ' + LRI + name + PDI + ' despite the warning',
      preview: 'Preview of the first cues',
      original: 'Original file',
      tv: 'What the TV shows',
      alreadyConverted: 'This file looks already converted. Converting it again would show it scrambled on the TV.',
      skippedTimingLines: (n) => (n === 1 ? '1 line has' : n + ' lines have') +
          ' "-->" but no valid timing; ' + (n === 1 ? 'its cue was' : 'their cues were') +
          ' left out.',
      hasNul: 'There is a NUL character inside the text: this is not a text subtitle, or its encoding was not recognised. Nothing was converted.',
      noCues: 'No cue was found in this file (no timing line such as 00:00:01,000 --> 00:00:02,000).',
      notSrt: 'This is not a .srt subtitle file; it was left out.',
      badUtf8: 'The file starts with a UTF-8 mark, but its text is not valid UTF-8; it is probably damaged. Open it in a text editor and save it again as UTF-8.',
      oddUtf16: 'The file is UTF-16 but incomplete (its length is an odd number of bytes). Download or save it again.',
      failed: 'This file could not be converted.',
      readFailed: 'This file could not be read.',
      details: 'Details',
    },
  };

  let language = 'fa';
  let converter = null;  // the WebAssembly module, once loaded
  let sources = [];      // [{name, bytes: Uint8Array | null, readError}]
  let results = [];      // [{name, result | null, readError, skipped, url}]
  let firstConversion = true;
  let generation = 0;    // counts conversions, for whoever waits on the results

  const $ = (id) => document.getElementById(id);
  const t = (key) => TEXT[language][key];

  function number(n) {
    return n.toLocaleString(language === 'fa' ? 'fa-IR' : 'en-US');
  }

  function selectedOptions() {
    return {
      mode: document.querySelector('input[name="mode"]:checked').value,
      encoding: $('opt-encoding').value,
      letters: $('opt-letters').value,
      digits: $('opt-digits').value,
      lamAlef: $('opt-lam-alef').value,
    };
  }

  // --- Language ----------------------------------------------------------------------------

  function applyLanguage(next) {
    language = next;
    const html = document.documentElement;
    html.lang = next;
    html.dir = next === 'fa' ? 'rtl' : 'ltr';
    document.title = t('pageTitle');
    for (const element of document.querySelectorAll('[data-i18n]')) {
      const value = t(element.dataset.i18n);
      if (typeof value === 'string') element.textContent = value;
    }
    const switcher = $('language');
    switcher.textContent = t('otherLanguage');
    switcher.lang = next === 'fa' ? 'en' : 'fa';
    switcher.dir = next === 'fa' ? 'ltr' : 'rtl';
    setStatus(statusKey, statusArgs);
    renderResults();
  }

  let statusKey = 'loading';
  let statusArgs = [];
  function setStatus(key, args = []) {
    statusKey = key;
    statusArgs = args;
    const value = t(key);
    $('status').textContent = typeof value === 'function' ? value(...args) : value;
  }

  // --- Conversion --------------------------------------------------------------------------

  function isSubtitleName(name) {
    return /\.srt$/i.test(name);
  }

  async function readFiles(fileList) {
    const read = [];
    for (const file of fileList) {
      if (!isSubtitleName(file.name)) {
        read.push({name: file.name, bytes: null, skipped: true});
        continue;
      }
      try {
        read.push({name: file.name, bytes: new Uint8Array(await file.arrayBuffer())});
      } catch (e) {
        read.push({name: file.name, bytes: null, readError: String(e && e.message || e)});
      }
    }
    return read;
  }

  function releaseResults() {
    for (const r of results) {
      if (r.url) URL.revokeObjectURL(r.url);
    }
    results = [];
  }

  function convertAll() {
    if (!converter || sources.length === 0) return;
    setStatus('converting');
    releaseResults();
    const options = selectedOptions();
    let ok = 0;
    let failed = 0;
    for (const source of sources) {
      const entry = {name: source.name, skipped: source.skipped, readError: source.readError};
      if (source.bytes) {
        const mark = 'velorin-convert:' + source.name;
        performance.mark(mark + ':start');
        try {
          entry.result = converter.convert(source.bytes, source.name, options);
        } catch (e) {  // the module itself failed (out of memory): no result, a plain message
          entry.result = {ok: false, error: String(e && e.message || e)};
        }
        performance.measure(mark, mark + ':start');
        if (entry.result.ok) {
          entry.url = URL.createObjectURL(
              new Blob([entry.result.bytes], {type: 'application/x-subrip'}));
          ++ok;
        } else {
          ++failed;
        }
      } else {
        ++failed;
      }
      results.push(entry);
    }
    const list = $('results');
    list.dataset.mode = options.mode;
    list.dataset.generation = String(++generation);
    renderResults();
    setStatus('done', [ok, failed]);
    if (firstConversion) {
      firstConversion = false;
      performance.mark('velorin-first-conversion');
    }
  }

  async function takeFiles(fileList) {
    sources = await readFiles(fileList);
    if (converter) convertAll();
  }

  // Windows-1256 only for reverse only: the other modes write letter forms it lacks.
  function offerEncodings() {
    const windows1256 = document.querySelector('#opt-encoding option[value="cp1256"]');
    windows1256.disabled = selectedOptions().mode !== 'reverse';
    if (windows1256.disabled && windows1256.selected) $('opt-encoding').value = '';
  }

  // --- Results -----------------------------------------------------------------------------

  function element(tag, attributes = {}, text) {
    const e = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function plainError(message) {
    if (/not valid UTF-8/.test(message)) return t('badUtf8');
    if (/not valid UTF-16/.test(message)) return t('oddUtf16');
    if (/NUL character/.test(message)) return t('hasNul');
    if (/no subtitle cue found/.test(message)) return t('noCues');
    return t('failed');
  }

  // The first cues: the lines up to the end of the fifth cue (or all lines received).
  function firstCues(text) {
    const lines = text.split(/\r\n|\r|\n/);
    const kept = [];
    let blanksAfterText = 0;
    for (const line of lines) {
      kept.push(line);
      if (line.trim() === '' && kept.length > 1 && kept[kept.length - 2].trim() !== '') {
        if (++blanksAfterText === 5) break;
      }
    }
    return kept.join('\n').replace(/\n+$/, '');
  }

  function renderPreview(item, result, index) {
    const details = element('details', {class: 'preview'});
    details.append(element('summary', {}, t('preview')));
    const panes = element('div', {class: 'panes'});
    const original = element('figure', {class: 'pane'});
    const originalId = 'original-' + index;
    original.append(element('figcaption', {id: originalId}, t('original')));
    original.append(element('pre', {class: 'original', dir: 'rtl', 'aria-labelledby': originalId},
                            firstCues(result.originalHead)));
    const tv = element('figure', {class: 'pane'});
    const tvId = 'tv-' + index;
    tv.append(element('figcaption', {id: tvId}, t('tv')));
    // The device draws code units left to right with no reordering: so does this pane.
    tv.append(element('pre', {class: 'tv', dir: 'ltr', 'aria-labelledby': tvId},
                      firstCues(result.convertedHead)));
    panes.append(original, tv);
    details.append(panes);
    item.append(details);
  }

  function renderResults() {
    const list = $('results');
    list.replaceChildren();
    let downloads = 0;
    results.forEach((entry, index) => {
      const item = element('li', {class: 'file'});
      item.dataset.name = entry.name;
      item.append(element('h3', {dir: 'auto'}, entry.name));
      const r = entry.result;
      if (entry.skipped) {
        item.dataset.state = 'skipped';
        item.append(element('p', {class: 'error'}, t('notSrt')));
      } else if (entry.readError !== undefined && !r) {
        item.dataset.state = 'error';
        item.append(element('p', {class: 'error'}, t('readFailed')));
        item.append(element('p', {class: 'detail', dir: 'ltr'}, entry.readError));
      } else if (!r.ok) {
        item.dataset.state = 'error';
        item.append(element('p', {class: 'error'}, plainError(r.error)));
        const detail = element('p', {class: 'detail', dir: 'ltr', lang: 'en'});
        detail.textContent = t('details') + ': ' + r.error;
        item.append(detail);
      } else {
        item.dataset.state = 'converted';
        item.dataset.encoding = r.encoding;
        item.dataset.cues = String(r.cues);
        item.dataset.alreadyConverted = String(r.alreadyConverted);
        item.dataset.skippedTimingLines = String(r.skippedTimingLines);
        const facts = element('dl', {class: 'facts'});
        facts.append(element('dt', {}, t('encoding')),
                     element('dd', {dir: 'ltr', class: 'encoding'}, r.encoding),
                     element('dt', {}, t('cues')),
                     element('dd', {class: 'cues'}, number(r.cues)));
        item.append(facts);
        if (r.alreadyConverted) {
          item.append(element('p', {class: 'warning already-converted'}, t('alreadyConverted')));
        }
        if (r.skippedTimingLines > 0) {
          item.append(element('p', {class: 'warning skipped-timing-lines'},
                              t('skippedTimingLines')(r.skippedTimingLines)));
        }
        if (r.cues === 0) item.append(element('p', {class: 'warning no-cues'}, t('noCues')));
        const link = element('a', {class: 'download', href: entry.url, download: entry.name},
                             r.alreadyConverted ? t('downloadAnyway')(entry.name)
                                                : t('download')(entry.name));
        if (!r.alreadyConverted) ++downloads;
        item.append(link);
        renderPreview(item, r, index);
      }
      list.append(item);
    });
    $('download-all').hidden = downloads < 2;
  }

  // One download each, one after another (browsers may ask once to allow several).
  function downloadAll() {
    const links = [...document.querySelectorAll('#results li[data-already-converted="false"] a.download')];
    links.forEach((link, i) => setTimeout(() => link.click(), i * 250));
  }

  // --- Wiring ------------------------------------------------------------------------------

  function start() {
    applyLanguage('fa');
    $('language').addEventListener('click', () => applyLanguage(language === 'fa' ? 'en' : 'fa'));
    $('files').addEventListener('change', (event) => takeFiles([...event.target.files]));
    for (const radio of document.querySelectorAll('input[name="mode"]')) {
      radio.addEventListener('change', () => {
        offerEncodings();
        convertAll();
      });
    }
    offerEncodings();
    for (const select of document.querySelectorAll('#device-options select')) {
      select.addEventListener('change', convertAll);
    }
    $('download-all').addEventListener('click', downloadAll);

    const drop = $('drop');
    drop.addEventListener('dragover', (event) => {
      event.preventDefault();
      drop.classList.add('over');
    });
    drop.addEventListener('dragleave', () => drop.classList.remove('over'));
    drop.addEventListener('drop', (event) => {
      event.preventDefault();
      drop.classList.remove('over');
      takeFiles([...event.dataTransfer.files]);
    });
    // A file dropped beside the drop area must not replace the page.
    window.addEventListener('dragover', (event) => event.preventDefault());
    window.addEventListener('drop', (event) => event.preventDefault());

    createVelorin().then((module) => {
      converter = module;
      $('device-options').hidden = !module.deviceOptions;
      performance.mark('velorin-ready');
      setStatus('ready');
      if (sources.length > 0) convertAll();
    }, () => setStatus('loadFailed'));
  }

  start();
})();
