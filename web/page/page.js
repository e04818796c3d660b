// SPDX-License-Identifier: MIT
// The Velorin page: reads the chosen subtitle files in the browser, converts them with the
// WebAssembly module (velorin.js / velorin.wasm, built from the same C++ as the command line)
// and offers each result for download under its own name; a file that already is converted is
// offered to be turned back into ordinary text. Nothing is sent anywhere; the
// language and the options are remembered in this browser's local storage.
//
// The same script runs in the served site and in the single file velorin.html, which carries
// the module inline (the element #velorin-wasm: gzip, then base64) and is opened from disk.
'use strict';

(function () {
  const TEXT = self.velorinTexts;
  const LANGUAGES = Object.keys(TEXT);

  let language = 'fa';
  let converter = null;  // the WebAssembly module, once loaded
  // [{name, bytes: Uint8Array | null, readError, turnBack: whether the user asked for its
  //   ordinary text}]
  let sources = [];
  // [{name, result | null, readError, skipped, url, ordinary: the ordinary text's result | null,
  //   ordinaryUrl}], one for each source, in the same order
  let results = [];
  let firstConversion = true;
  let generation = 0;    // counts conversions, for whoever waits on the results

  const $ = (id) => document.getElementById(id);
  const t = (key) => TEXT[language][key];
  const number = (n) => TEXT[language].number(n);

  function selectedOptions() {
    return {
      target: document.querySelector('input[name="target"]:checked').value,
      mode: document.querySelector('input[name="mode"]:checked').value,
      encoding: $('opt-encoding').value,
      letters: $('opt-letters').value,
      digits: $('opt-digits').value,
      lamAlef: $('opt-lam-alef').value,
    };
  }

  // --- Remembered choices ------------------------------------------------------------------

  // Local storage may be missing or refuse (private windows, storage turned off): the page then
  // simply forgets, as it did before.
  const STORED_LANGUAGE = 'velorin.language';
  const STORED_OPTIONS = 'velorin.options';

  function recall(key) {
    try {
      return localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  }

  function remember(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch (e) {
      // nothing to do: the choice holds for this visit only
    }
  }

  // The language chosen last, else Arabic or Hebrew for a browser that asks for it first, else
  // Persian.
  function startingLanguage() {
    const stored = recall(STORED_LANGUAGE);
    if (LANGUAGES.includes(stored)) return stored;
    const first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    if (/^(he|iw)\b/i.test(first)) return 'he';
    return /^ar\b/i.test(first) ? 'ar' : 'fa';
  }

  function rememberOptions() {
    remember(STORED_OPTIONS, JSON.stringify(selectedOptions()));
  }

  // Puts back the options chosen last; a value this page does not offer is ignored.
  function restoreOptions() {
    let stored;
    try {
      stored = JSON.parse(recall(STORED_OPTIONS) || '{}');
    } catch (e) {
      return;
    }
    if (!stored || typeof stored !== 'object') return;
    for (const name of ['target', 'mode']) {
      const radio = document.querySelector(
          'input[name="' + name + '"][value="' + CSS.escape(String(stored[name])) + '"]');
      if (radio) radio.checked = true;
    }
    const selects = {encoding: 'opt-encoding', letters: 'opt-letters', digits: 'opt-digits',
                     lamAlef: 'opt-lam-alef'};
    for (const [key, id] of Object.entries(selects)) {
      const select = $(id);
      if ([...select.options].some((o) => o.value === stored[key])) select.value = stored[key];
    }
  }

  // --- Language ----------------------------------------------------------------------------

  function applyLanguage(next) {
    language = next;
    const html = document.documentElement;
    html.lang = next;
    html.dir = TEXT[next].dir;
    document.title = t('pageTitle');
    for (const element of document.querySelectorAll('[data-i18n]')) {
      const value = t(element.dataset.i18n);
      if (typeof value === 'string') element.textContent = value;
    }
    $('language').value = next;
    renderScreenTable();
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
    return /\.(srt|ass|ssa|vtt)$/i.test(name);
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
      if (r.ordinaryUrl) URL.revokeObjectURL(r.ordinaryUrl);
    }
    results = [];
  }

  function subripUrl(bytes) {
    return URL.createObjectURL(new Blob([bytes], {type: 'application/x-subrip'}));
  }

  // The ordinary text of a converted source, into its entry.
  function turnBackEntry(source, entry) {
    try {
      entry.ordinary = converter.unconvert(source.bytes, source.name);
    } catch (e) {  // the module itself failed (out of memory)
      entry.ordinary = {ok: false, error: String(e && e.message || e)};
    }
    if (entry.ordinary.ok) entry.ordinaryUrl = subripUrl(entry.ordinary.bytes);
  }

  // The offer taken: the file's ordinary text is shown and offered for download, and kept so
  // through later conversions with other options.
  function turnBack(index) {
    const source = sources[index];
    const entry = results[index];
    if (!converter || !source || !entry || entry.ordinary) return;
    source.turnBack = true;
    turnBackEntry(source, entry);
    renderResults();
    const shown = document.querySelector('#results > li:nth-child(' + (index + 1) + ') a.ordinary');
    if (shown) shown.focus();
  }

  function convertAll() {
    if (!converter || sources.length === 0) return;
    setStatus('converting');
    releaseResults();
    const options = selectedOptions();
    let ok = 0;
    let failed = 0;
    for (const source of sources) {
      const entry = {name: source.name, skipped: source.skipped, readError: source.readError,
                     target: options.target};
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
          entry.url = subripUrl(entry.result.bytes);
          if (source.turnBack && entry.result.canTurnBack) turnBackEntry(source, entry);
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
    list.dataset.target = options.target;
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

  // Windows-1256 only for reverse only: the other modes write letter forms it lacks, and the
  // other targets keep every letter. The modes are the finer form of the TV target alone.
  function offerEncodings() {
    const options = selectedOptions();
    $('modes').disabled = options.target !== 'tv';
    const windows1256 = document.querySelector('#opt-encoding option[value="cp1256"]');
    windows1256.disabled = options.target !== 'tv' || options.mode !== 'reverse';
    if (windows1256.disabled && windows1256.selected) $('opt-encoding').value = '';
  }

  // Which choice fits which screen: the table, in the page's language, and beside it the picture
  // of one subtitle on each screen with each choice (the served page only: the single file
  // carries no pictures).
  function renderScreenTable() {
    const body = document.querySelector('#screen-table tbody');
    body.replaceChildren();
    for (const [screen, target] of t('screenRows')) {
      const row = element('tr');
      row.append(element('td', {}, screen), element('td', {}, t(target)));
      body.append(row);
    }
    const details = $('which-target');
    let picture = details.querySelector('img');
    if ($('velorin-wasm')) return;
    if (!picture) {
      picture = element('img', {class: 'screens'});
      details.append(picture);
    }
    picture.src = 'screens-' + language + '.png';
    picture.alt = t('screenPicture');
  }

  // What an opened file holds, in a sentence; a file that mixes kinds says how many lines are of
  // the main one.
  function kindWords(r) {
    if (!r.kind) return '';
    if (r.rtlLines === 0) return t('kinds').none;
    const sentence = t('kinds')[r.kind] || '';
    return r.kindCertainty >= 0.95 ? sentence
                                   : sentence + ' ' + t('kindMixed')(r.kindLines, r.rtlLines);
  }

  // --- Results -----------------------------------------------------------------------------

  function element(tag, attributes = {}, text) {
    const e = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  // The words of a failed conversion, from the kind of its failure; a kind the page does not
  // know (a newer conversion) gets the general words.
  function failureWords(result) {
    const words = t(self.velorinFailureKeys[result.failure] || 'failed');
    return typeof words === 'function' ? words(result.position) : words;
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

  // A preview pane: each line on a row of its own, all inside one box as wide as the widest line,
  // so that the pane scrolls sideways to every line's both ends, whichever way it runs.
  function previewPane(className, direction, labelId, text) {
    const pre = element('pre', {class: className, dir: direction, 'aria-labelledby': labelId});
    const lines = element('span', {class: 'lines'});
    for (const line of firstCues(text).split('\n')) {
      // Without a letter a line has no direction of its own: numbers and timing lines are read
      // left to right.
      const neutral = className === 'original' && !/\p{L}/u.test(line);
      lines.append(element('span', {class: neutral ? 'line neutral' : 'line'}, line));
    }
    pre.append(lines);
    return pre;
  }

  // The preview of a conversion: the original beside what the TV shows; of a file turned back
  // (`ordinary`): its ordinary text beside the converted file, which is what a TV shows.
  // For another target than the TV, the second pane draws the result as its screen does: a player
  // starting each line at the left, or, for plain text, a right-to-left renderer.
  function renderPreview(item, result, index, ordinary = false, target = 'tv') {
    const details = element('details', {class: 'preview'});
    details.append(element('summary', {}, t('preview')));
    const panes = element('div', {class: 'panes'});
    const original = element('figure', {class: 'pane'});
    const originalId = 'original-' + index;
    original.append(element('figcaption', {id: originalId}, t(ordinary ? 'ordinary' : 'original')));
    original.append(previewPane('original', 'rtl', originalId,
                                ordinary ? result.convertedHead : result.originalHead));
    const tv = element('figure', {class: 'pane'});
    const tvId = 'tv-' + index;
    const screen = ordinary || target === 'tv' ? 'tv' : target === 'plain' ? 'original' : 'player';
    tv.append(element('figcaption', {id: tvId},
                      t({tv: 'tv', original: 'ordinary', player: 'previewPlayer'}[screen])));
    // The device draws code units left to right with no reordering: so does this pane.
    tv.append(previewPane(screen, screen === 'original' ? 'rtl' : 'ltr', tvId,
                          ordinary ? result.originalHead : result.convertedHead));
    panes.append(original, tv);
    details.append(panes);
    item.append(details);
  }

  // The offer to turn a converted file back, or its ordinary text once taken. True when a
  // download of the ordinary text is offered.
  function renderTurnBack(item, entry, index) {
    const o = entry.ordinary;
    if (!o) {
      const offer = element('div', {class: 'turn-back'});
      const button = element('button', {type: 'button', class: 'turn-back'}, t('turnBack'));
      button.addEventListener('click', () => turnBack(index));
      offer.append(element('p', {class: 'hint'}, t('turnBackHint')), button);
      item.append(offer);
      return false;
    }
    item.dataset.turnedBack = String(o.ok);
    if (!o.ok) {
      item.append(element('p', {class: 'error'}, failureWords(o)));
      const detail = element('p', {class: 'detail', dir: 'ltr', lang: 'en'});
      detail.textContent = t('details') + ': ' + o.error;
      item.append(detail);
      return false;
    }
    item.append(element('p', {class: 'turned-back'}, t('turnedBack')));
    if (o.keptLines > 0) {
      item.append(element('p', {class: 'warning kept-lines'}, t('keptLines')(o.keptLines)));
    }
    item.append(element('a', {class: 'ordinary', href: entry.ordinaryUrl, download: entry.name},
                        t('downloadOrdinary')(entry.name)));
    renderPreview(item, o, index, true);
    return true;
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
        item.append(element('p', {class: 'error'}, failureWords(r)));
        const detail = element('p', {class: 'detail', dir: 'ltr', lang: 'en'});
        detail.textContent = t('details') + ': ' + r.error;
        item.append(detail);
      } else {
        item.dataset.state = 'converted';
        item.dataset.encoding = r.encoding;
        item.dataset.cues = String(r.cues);
        item.dataset.alreadyConverted = String(r.alreadyConverted);
        item.dataset.skippedTimingLines = String(r.skippedTimingLines);
        item.dataset.skippedTextLines = String(r.skippedTextLines);
        item.dataset.unmarkedLines = String(r.unmarkedLines);
        item.dataset.invalidBytes = String(r.invalidBytes);
        const facts = element('dl', {class: 'facts'});
        facts.append(element('dt', {}, t('encoding')),
                     element('dd', {class: 'encoding'}, t('encodings')[r.encoding] || r.encoding),
                     element('dt', {}, t('cues')),
                     element('dd', {class: 'cues'}, number(r.cues)));
        if (r.letters) {
          item.dataset.letters = r.letters;
          facts.append(element('dt', {}, t('lettersTaken')),
                       element('dd', {class: 'letters'}, t('lettersTakenNames')[r.letters]));
        }
        item.append(facts);
        item.dataset.kind = r.kind || '';
        const kind = kindWords(r);
        if (kind) item.append(element('p', {class: 'kind'}, kind));
        if (r.alreadyConverted) {
          item.append(element('p', {class: 'warning already-converted'}, t('alreadyConverted')));
        }
        item.dataset.alreadyRight = String(!!r.alreadyRight);
        if (r.alreadyRight) {
          item.append(element('p', {class: 'warning already-right'},
                              t('alreadyRight')[entry.target]));
        }
        if (r.invalidBytes > 0) {
          item.append(element('p', {class: 'warning invalid-bytes'},
                              t('invalidBytes')(r.invalidBytes, r.firstInvalidByte)));
        }
        if (r.skippedTextLines > 0) {
          item.append(element('p', {class: 'warning skipped-text-lines'},
                              t('skippedTextLines')(r.skippedTextLines)));
        }
        if (r.unmarkedLines > 0) {
          item.append(element('p', {class: 'warning unmarked-lines'},
                              t('unmarkedLines')(r.unmarkedLines, t('targetPlayer'))));
        }
        if (r.skippedTimingLines > 0) {
          item.append(element('p', {class: 'warning skipped-timing-lines'},
                              t('skippedTimingLines')(r.skippedTimingLines)));
        }
        if (r.cues === 0) item.append(element('p', {class: 'warning no-cues'}, t('noCues')));
        // Once a file is turned back, its ordinary text takes the place of its conversion.
        if (r.canTurnBack && renderTurnBack(item, entry, index)) {
          ++downloads;
        } else {
          const warned = r.alreadyConverted || r.alreadyRight;
          item.append(element('a', {class: 'download', href: entry.url, download: entry.name},
                              warned ? t('downloadAnyway')(entry.name) : t('download')(entry.name)));
          if (!warned) ++downloads;
          renderPreview(item, r, index, false, entry.target);
        }
      }
      list.append(item);
    });
    $('download-all').hidden = downloads < 2;
  }

  // One download each, one after another (browsers may ask once to allow several): the
  // conversions, and the ordinary text of the files turned back.
  function downloadAll() {
    const links = [...document.querySelectorAll(
        '#results li[data-already-converted="false"][data-already-right="false"] a.download, ' +
        '#results a.ordinary')];
    links.forEach((link, i) => setTimeout(() => link.click(), i * 250));
  }

  // --- Loading ---------------------------------------------------------------------------

  // The module's bytes when this page is the single file (they sit inline, compressed with gzip
  // and written in base64), or undefined when the page is served and the module fetches
  // velorin.wasm beside it.
  async function inlineModule(block) {
    if (!block) return undefined;
    const text = atob(block.textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    if (typeof DecompressionStream !== 'function') throw new Error('too old');
    const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(unpacked).arrayBuffer());
  }

  // A served page keeps its files with a service worker (sw.js), so that it opens and converts
  // with no network after the first visit. Asked for once the page has everything it needs, so
  // that a new version found on this visit is fetched after this one's files.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {
      // the page works as it is; it just is not kept for offline use
    });
  }

  // --- Wiring ------------------------------------------------------------------------------

  function start() {
    restoreOptions();
    applyLanguage(startingLanguage());
    const inline = $('velorin-wasm');
    $('keep-file').hidden = inline !== null;  // this page already is the single file
    $('language').addEventListener('change', (event) => {
      applyLanguage(event.target.value);
      remember(STORED_LANGUAGE, language);
    });
    $('files').addEventListener('change', (event) => takeFiles([...event.target.files]));
    for (const radio of document.querySelectorAll('input[name="mode"], input[name="target"]')) {
      radio.addEventListener('change', () => {
        offerEncodings();
        rememberOptions();
        convertAll();
      });
    }
    offerEncodings();
    for (const select of document.querySelectorAll('#device-options select')) {
      select.addEventListener('change', () => {
        rememberOptions();
        convertAll();
      });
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

    inlineModule(inline).then((wasm) => createVelorin(wasm ? {wasmBinary: wasm} : {}))
        .then((module) => {
          converter = module;
          $('device-options').hidden = !module.deviceOptions;
          performance.mark('velorin-ready');
          setStatus('ready');
          if (sources.length > 0) convertAll();
          if (!inline) keepForOffline();
        }, (e) => setStatus(e && e.message === 'too old' ? 'tooOld' : 'loadFailed'));
  }

  start();
})();
