// The page: the parameter panel, the frame on the canvas, the stored values, and the
// `molekuele` object for scripts. The cloud itself runs in worker.js; the edits' rules
// and the ini file come from the same WebAssembly module (Bindings.cpp).
'use strict';

(() => {
  const StorageKey = 'molekuele/punkte.ini';
  const BrokenKey = 'molekuele/punkte.ini.unlesbar';
  const Interval = 50;  // ms from the start of one tick to the next, at the least
  const EditNames = ['KFaktor', 'rfaktor', 'Reibung', 'Points'];
  const $ = (id) => document.getElementById(id);
  const canvas = $('frame');
  const context = canvas.getContext('2d');
  const edits = Object.fromEntries(EditNames.map((n) => [n, $(n)]));
  const message = $('message');

  // Texts cross to the module as byte strings, one character per byte: typed text as
  // UTF-8, as the desktop writes it.
  const encoder = new TextEncoder();
  const toBytes = (text) => {
    let out = '';
    for (const b of encoder.encode(text)) out += String.fromCharCode(b);
    return out;
  };
  const isByteText = (text) => !/[^\x00-\xff]/.test(text);
  const fromBytes = (bytes) => new TextDecoder().decode(Uint8Array.from(bytes, (c) => c.charCodeAt(0)));

  let core = null;  // the module, once loaded
  let worker = null;
  let ended = false;

  // ---- The panel ----------------------------------------------------------------------

  const panelValues = () => ({
    KFaktor: toBytes(edits.KFaktor.value), rfaktor: toBytes(edits.rfaktor.value),
    Reibung: toBytes(edits.Reibung.value), Points: toBytes(edits.Points.value),
    Gitter: $('Gitter').checked, Unterdruk: $('Unterdruk').checked,
  });
  const showValues = (v) => {
    for (const n of EditNames) edits[n].value = fromBytes(v[n]);
    $('Gitter').checked = v.Gitter;
    $('Unterdruk').checked = v.Unterdruk;
  };
  // What a tick reads of the panel, as the desktop frame reads its edits.
  const tickValues = () => {
    const v = Object.fromEntries(EditNames.map((n) => [n, core.EditValue(n, toBytes(edits[n].value))]));
    v.Gitter = $('Gitter').checked;
    return v;
  };

  const say = (text) => { message.textContent = text; };

  // ---- punkte.ini in the browser's storage ------------------------------------------------
  // The page's punkte.ini lies in three entries: the section [Form2] under StorageKey, the
  // text before and after it (other sections, in the store's form) under BeforeKey and
  // AfterKey, which are there only when not empty. A change of the panel writes the
  // section alone, so its cost does not grow with the other sections; the whole text is
  // read only from a picked file and from an entry an earlier page left whole. Several
  // tabs share the entries: a save writes only the values this tab changed since it read
  // them (a text other than the one read counts as changed, so one tab alone writes what
  // the desktop writes), into the section as it is stored then; a change another tab
  // stores shows in this panel.

  const BeforeKey = `${StorageKey}/davor`;
  const AfterKey = `${StorageKey}/danach`;
  const StoredNames = [...EditNames, 'Gitter', 'Unterdruk'];
  const NoText = '\n';  // a key not there (FormTexts)
  const MaxFileBytes = 2 * 1024 * 1024;
  // The section as this tab last read or wrote it, and its keys' texts; the other parts
  // when this tab has yet to write them (a picked file, an entry left whole), else null.
  let stored = { form: '', texts: null, parts: null };
  // Per key the text this tab takes as stored: a panel text that differs is a change.
  let known = {};
  let wholeReads = 0;   // texts read whole, for the tests
  let unsaved = '';     // the message of a save that failed, until one succeeds

  const get = (key) => localStorage.getItem(key) ?? '';
  const put = (key, text) => (text === '' ? localStorage.removeItem(key) : localStorage.setItem(key, text));
  // An entry, or null when the storage cannot be read.
  const entry = (key) => {
    try { return get(key); } catch { return null; }
  };

  const panelTexts = () => {
    const v = panelValues();
    return { ...v, Gitter: v.Gitter ? '1' : '0', Unterdruk: v.Unterdruk ? '1' : '0' };
  };
  const noTexts = () => Object.fromEntries(StoredNames.map((n) => [n, NoText]));

  // Why a text cannot serve as punkte.ini ('' when it can), and its parts.
  function readWhole(text) {
    ++wholeReads;
    if (!isByteText(text)) return { Problem: 'Zeichen, die keine Bytes sind' };
    if (text === '') return { Problem: '', Prefix: '', Form: '', Suffix: '' };
    return core.IniParts(text);
  }
  const textsOf = (form) => (form === '' ? noTexts() : core.FormTexts(form));

  // The section a save writes now: the changed values written in.
  function savedForm() {
    const now = panelTexts();
    const write = noTexts();
    for (const n of StoredNames) if (now[n] !== known[n]) write[n] = now[n];
    return { form: core.WriteForm(stored.form, write), write };
  }
  // The whole text a save gives.
  function savedText() {
    const { form } = savedForm();
    const parts = stored.parts ?? { Prefix: entry(BeforeKey) ?? '', Suffix: entry(AfterKey) ?? '' };
    return parts.Prefix + form + parts.Suffix;
  }

  // The browser's refusal in words of our own: its own message is in its language.
  const refusal = (e) => (e?.name === 'QuotaExceededError'
    ? 'der Speicher des Browsers für diese Seite ist voll'
    : 'der Browser lässt diese Seite nichts speichern');

  function write() {
    const { form, write: written } = savedForm();
    const writes = stored.parts ? [[BeforeKey, stored.parts.Prefix], [AfterKey, stored.parts.Suffix]] : [];
    writes.push([StorageKey, form]);
    const undo = [];
    try {
      for (const [key, text] of writes) {
        undo.push([key, get(key)]);
        put(key, text);
      }
    } catch (e) {
      // All or nothing: what was written of this save goes back.
      for (const [key, text] of undo.reverse()) try { put(key, text); } catch { /* as it was */ }
      unsaved = `Die Werte können nicht gespeichert werden: ${refusal(e)}. Sie bleiben hier ` +
                'stehen und werden bei der nächsten Änderung oder beim Verlassen der Seite gespeichert; ' +
                'was schon gespeichert war, bleibt.';
      say(unsaved);
      return false;
    }
    stored.form = form;
    stored.parts = null;
    for (const n of StoredNames) if (written[n] !== NoText) stored.texts[n] = known[n] = written[n];
    if (unsaved !== '' && message.textContent === unsaved) say('');
    unsaved = '';
    return true;
  }

  // Another tab stored the section Form: the values it changed show here and count as
  // read, but for an edit being typed into, whose text this tab will store later.
  function adopt(form) {
    const parts = readWhole(form);
    if (parts.Problem !== '' || (form !== '' && parts.Form === '')) {
      stored.form = form;  // not ours to read: this tab's next save writes its section anew
      stored.texts = noTexts();
      known = noTexts();
      return;
    }
    if (parts.Prefix !== '' || parts.Suffix !== '') stored.parts = { Prefix: parts.Prefix, Suffix: parts.Suffix };
    const before = stored.texts;
    stored.form = parts.Form;
    stored.texts = textsOf(parts.Form);
    const loaded = core.LoadForm(parts.Form, panelValues());
    const typing = (n) => document.activeElement === edits[n] && panelTexts()[n] !== known[n];
    const took = StoredNames.filter((n) => stored.texts[n] !== before[n] && !typing(n));
    const shown = panelValues();
    for (const n of took) shown[n] = loaded[n];
    showValues(shown);
    const now = panelTexts();
    for (const n of took) known[n] = stored.texts[n] === NoText ? NoText : now[n];
  }

  function store() {
    if (!core || !stored.texts) return;
    const form = entry(StorageKey);
    if (form !== null && form !== stored.form) adopt(form);
    write();
  }

  function restore() {
    const main = entry(StorageKey) ?? '';
    const before = entry(BeforeKey) ?? '', after = entry(AfterKey) ?? '';
    const parts = readWhole(main);
    if (parts.Problem === '' && (main === '' || parts.Form !== '')) {
      stored.form = parts.Form;
      stored.texts = textsOf(parts.Form);
      if (parts.Prefix !== '' || parts.Suffix !== '') {
        // Left whole by an earlier page: the next save lays it out in the three entries.
        stored.parts = { Prefix: parts.Prefix, Suffix: parts.Suffix };
      } else if (main === '' && (before !== '' || after !== '')) {
        stored.parts = { Prefix: before, Suffix: after };  // a section lost: written anew
      }
      if (main !== '') showValues(core.LoadForm(parts.Form, panelValues()));
      known = { ...stored.texts };
      return;
    }
    // Never a blank page: the designed values, and the unreadable text kept aside.
    showValues(core.DesignedValues());
    stored = { form: '', texts: noTexts(), parts: { Prefix: '', Suffix: '' } };
    known = noTexts();
    try {
      localStorage.setItem(BrokenKey, before + main + after);
      write();
    } catch { /* the message below says enough */ }
    say(`Die gespeicherten Werte waren nicht lesbar (${parts.Problem || 'kein Abschnitt [Form2]'}); ` +
        'es gelten die vorgesehenen Werte. ' +
        `Der alte Text liegt im Speicher des Browsers unter „${BrokenKey}“.`);
  }

  addEventListener('storage', (e) => {
    if (!core || !stored.texts || e.storageArea !== localStorage) return;
    if (e.key !== null && e.key !== StorageKey) return;
    const form = entry(StorageKey);
    if (form !== null && form !== stored.form) adopt(form);
  });

  function download() {
    const text = savedText();
    const blob = new Blob([Uint8Array.from(text, (c) => c.charCodeAt(0))], { type: 'text/plain' });
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = 'punkte.ini';
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  const megabytes = (n) => `${(n / (1024 * 1024)).toLocaleString('de-DE', { maximumFractionDigits: 1 })} MB`;
  const painted = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));

  // A file the user picked: its values and its other sections become the stored ones.
  async function upload(file) {
    if (file.size > MaxFileBytes) {
      say(`${file.name} ist zu groß (${megabytes(file.size)}); die Werte bleiben. Eine punkte.ini hält ` +
          'die sechs Werte des Abschnitts [Form2] in gut hundert Bytes; mit anderen Abschnitten ' +
          `nimmt die Seite Dateien bis ${megabytes(MaxFileBytes)}.`);
      return;
    }
    say(`${file.name} wird gelesen …`);
    const bytes = new Uint8Array(await file.arrayBuffer());
    let text = '';
    for (let k = 0; k < bytes.length; k += 8192)
      text += String.fromCharCode.apply(null, bytes.subarray(k, k + 8192));
    await painted();
    const parts = readWhole(text);
    if (parts.Problem !== '') {
      say(`${file.name} ist nicht lesbar (${parts.Problem}); die Werte bleiben.`);
      return;
    }
    showValues(core.LoadForm(parts.Form, panelValues()));
    stored = { form: parts.Form, texts: textsOf(parts.Form), parts: { Prefix: parts.Prefix, Suffix: parts.Suffix } };
    known = { ...stored.texts };
    if (write()) say('');
  }

  // ---- The edits ----------------------------------------------------------------------

  for (const n of EditNames) {
    const edit = edits[n];
    // A change passes the edit's handler (Punkte keeps to its range, 1..MaxParticles).
    edit.addEventListener('input', () => {
      if (!core) return;
      const text = fromBytes(core.EditChanged(n, toBytes(edit.value)));
      if (text !== edit.value) edit.value = text;
      store();
    });
    // Leaving shows the value read in the edit's own form.
    edit.addEventListener('blur', () => {
      if (!core) return;
      const text = fromBytes(core.EditLeft(n, toBytes(edit.value)));
      if (text !== edit.value) edit.value = text;
      store();
    });
  }
  $('Gitter').addEventListener('change', store);
  $('Unterdruk').addEventListener('change', store);
  addEventListener('pagehide', store);

  $('download').addEventListener('click', download);
  $('upload').addEventListener('click', () => $('upload-file').click());
  $('upload-file').addEventListener('change', (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    if (file) upload(file).catch((err) => say(`${file.name}: ${err.message}`));
  });

  // ---- The panel as a window: closed by its ×, back by a double click on the cloud or
  // by F2 (a key that types no character: one that does ends the cloud), moved by its
  // title with a finger, a pen or the mouse, and always kept inside the window.
  const panel = $('parameter');
  const title = panel.querySelector('header');
  function keepInside() {
    if (panel.hidden) return;
    const r = panel.getBoundingClientRect();
    place(r.left, r.top);
  }
  function place(left, top) {
    const r = panel.getBoundingClientRect();
    const x = Math.max(0, Math.min(left, innerWidth - r.width));
    const y = Math.max(0, Math.min(top, innerHeight - r.height));
    panel.style.left = `${Math.round(x)}px`;
    panel.style.top = `${Math.round(y)}px`;
    panel.style.right = 'auto';
  }
  function showPanel(focus) {
    panel.hidden = false;
    keepInside();
    if (focus) edits.KFaktor.focus();
  }
  $('close').addEventListener('click', () => {
    panel.hidden = true;
    canvas.focus();
  });
  canvas.addEventListener('dblclick', () => showPanel(false));
  addEventListener('resize', keepInside);
  title.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || e.target.closest('button')) return;
    e.preventDefault();
    const r = panel.getBoundingClientRect();
    const dx = e.clientX - r.left, dy = e.clientY - r.top;
    const id = e.pointerId;
    title.setPointerCapture(id);
    const move = (m) => { if (m.pointerId === id) place(m.clientX - dx, m.clientY - dy); };
    const done = (m) => {
      if (m.pointerId !== id) return;
      title.removeEventListener('pointermove', move);
      for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) title.removeEventListener(type, done);
      if (title.hasPointerCapture(id)) title.releasePointerCapture(id);
    };
    title.addEventListener('pointermove', move);
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) title.addEventListener(type, done);
  });

  // ---- The end: "Ende" asks first; a character typed on the cloud ends at once, as in
  // the desktop's main window.
  function end() {
    if (ended) return;
    ended = true;
    store();
    if (worker) worker.terminate();
    worker = null;
    showWorking(false);
    // What a script still waits for will not come.
    for (const r of replies.splice(0)) r.reject(new Error('die Wolke ist beendet'));
    say('Beendet. Neu laden startet eine neue Wolke mit diesen Werten.');
  }
  $('Button1').addEventListener('click', () => $('confirm').showModal());
  $('confirm').addEventListener('close', () => { if ($('confirm').returnValue === 'ok') end(); });
  canvas.addEventListener('keydown', (e) => {
    if (e.key === 'F2') {
      e.preventDefault();
      showPanel(true);
    } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) {
      end();
    }
  });

  // ---- The frames ----------------------------------------------------------------------
  // The worker moves the cloud and draws each frame; the next tick starts when the frame
  // is shown and at least Interval ms after the one before, as the desktop's timer does.

  let held = false;     // a script holds the cloud (molekuele.start) until resume
  let busy = false;     // a tick is out at the worker
  let lastStart = -Infinity;
  let timer = null;
  let ticksInSecond = 0;
  let rateClock = performance.now();
  let frameRate = '0';  // as the frame shows it
  // A rate below one frame a second keeps its first digit: "0.3", not "0".
  const rateText = (rate) => (rate >= 0.95 ? String(Math.round(rate)) : String(Number(rate.toPrecision(1))));
  let shown = 0;
  const replies = [];   // what waits for the worker's next answers, in order

  // The canvas takes the window's size: the simulation's surface in the page's pixels,
  // its backing store in device pixels, a whole number of them to a surface pixel so
  // that the dots stay squares of whole pixels (the frame's text and its dots are drawn
  // at that resolution, the rest scaled up without smoothing). The last frame stays on it
  // until the next one.
  let surface = [0, 0];
  let scale = 1;
  const surfaceSize = () => [...surface];
  let lastFrame = null;
  const small = document.createElement('canvas');
  function fitCanvas() {
    const s = Math.max(1, Math.round(devicePixelRatio || 1));
    if (surface[0] === innerWidth && surface[1] === innerHeight && s === scale) return;
    surface = [innerWidth, innerHeight];
    scale = s;
    canvas.width = innerWidth * s;
    canvas.height = innerHeight * s;
    canvas.style.width = `${innerWidth}px`;
    canvas.style.height = `${innerHeight}px`;
    if (lastFrame) draw(lastFrame);
  }

  function draw(f) {
    if (f.scale === 1 && scale === 1) {
      context.putImageData(f.image, 0, 0);
      return;
    }
    small.width = f.image.width;
    small.height = f.image.height;
    small.getContext('2d').putImageData(f.image, 0, 0);
    context.imageSmoothingEnabled = false;
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.drawImage(small, 0, 0, f.image.width * scale, f.image.height * scale);
    if (f.cell && f.scale === scale) context.putImageData(f.cell, 0, 0);
  }

  function show(frame) {
    showWorking(false);
    lastFrame = {
      image: new ImageData(new Uint8ClampedArray(frame.pixels), frame.width, frame.height),
      scale: frame.scale ?? 1,
      cell: frame.cell ? new ImageData(new Uint8ClampedArray(frame.cell.pixels), frame.cell.width, frame.cell.height) : null,
    };
    draw(lastFrame);
    ++shown;
  }

  function countTick() {
    ++ticksInSecond;
    const now = performance.now();
    if (now - rateClock >= 1000) {
      frameRate = rateText((ticksInSecond * 1000) / (now - rateClock));
      ticksInSecond = 0;
      rateClock = now;
    }
  }

  function schedule() {
    if (ended || held || busy || timer !== null) return;
    timer = setTimeout(tick, Math.max(0, lastStart + Interval - performance.now()));
  }

  // A sign of work while the cloud's first frame is out, and while a tick runs long.
  const working = $('working');
  let workingTimer = null;
  function showWorking(on) {
    clearTimeout(workingTimer);
    workingTimer = null;
    working.hidden = !on;
  }

  function tick() {
    timer = null;
    if (ended || held || busy) return;
    lastStart = performance.now();
    countTick();
    busy = true;
    if (working.hidden) workingTimer = setTimeout(() => showWorking(true), 1000);
    worker.postMessage({ type: 'tick', values: tickValues(), surface: surfaceSize(), frameRate, scale,
                         threads: navigator.hardwareConcurrency || 1 });
  }

  function onWorkerMessage(e) {
    const m = e.data;
    if (m.type === 'error' && !m.scripted) {
      say(`Fehler in der Wolke: ${m.message}`);
      showWorking(false);
      busy = false;
      return;
    }
    if (m.type === 'frame' && !m.scripted) {
      show(m);
      busy = false;
      // Shown with the next paint; the next tick goes after it.
      requestAnimationFrame(schedule);
      return;
    }
    if (m.frame) show(m.frame);
    const r = replies.shift();
    if (r && m.type === 'error') r.reject(new Error(m.message));
    else if (r) r.resolve(m);
  }

  // Sends a message whose answer a script waits for, after the tick that is out.
  function ask(message) {
    return new Promise((resolve, reject) => {
      if (!worker) throw new Error('die Wolke ist beendet');
      replies.push({ resolve, reject });
      worker.postMessage(message);
    });
  }

  function startWorker(options) {
    worker = new Worker('worker.js');
    worker.onmessage = onWorkerMessage;
    worker.onerror = (e) => say(`Fehler in der Wolke: ${e.message}`);
    worker.postMessage({ type: 'start', ...options });
  }

  // ---- The scripting surface ----------------------------------------------------------
  // molekuele.start(args) seeds a new cloud from the headless runner's options and holds
  // it; run(n) moves it n ticks and answers the runner's --dump text; resume() lets it
  // run on by the timer. A value the options do not give is read from the panel at every
  // tick, as the live frame reads it.

  const Options = {
    '--client': (o, v) => { [o.client[0], o.client[1]] = size(v); },
    '--window-height': (o, v) => { o.windowHeight = whole(v, 1, 100000); },
    '--surface': (o, v) => { o.surface = size(v); },
    '--kfaktor': (o, v) => { o.values.KFaktor = real(v); },
    '--rfaktor': (o, v) => { o.values.rfaktor = real(v); },
    '--reibung': (o, v) => { o.values.Reibung = real(v); },
    '--points': (o, v) => { o.values.Points = whole(v, 1, core.MaxParticles); },
    '--grid': (o) => { o.grid = true; },
    '--dump-all': (o) => { o.dumpAll = true; },
    '--threads': (o, v) => { o.threads = whole(v, 1, 30); },
  };
  // The numbers as the runner reads them (its own readers, in the module).
  function whole(text, low, high) {
    const n = core.OptionWhole(toBytes(text), low, high);
    if (Number.isNaN(n)) throw new Error(`'${text}' is not a number in ${low}..${high}`);
    return n;
  }
  function real(text) {
    const n = core.OptionReal(toBytes(text));
    if (Number.isNaN(n)) throw new Error(`'${text}' is not a real number`);
    return n;
  }
  function size(text) {
    const x = text.indexOf('x');
    if (x < 0) throw new Error(`'${text}' is not a size WxH`);
    return [whole(text.slice(0, x), 1, 100000), whole(text.slice(x + 1), 1, 100000)];
  }
  function parseOptions(args) {
    const list = typeof args === 'string' ? args.split(/\s+/).filter(Boolean) : [...(args ?? [])];
    const o = { client: surfaceSize(), windowHeight: null, surface: null, values: {}, grid: false, dumpAll: false,
                threads: navigator.hardwareConcurrency || 1 };
    for (let k = 0; k < list.length; ++k) {
      const apply = Options[list[k]];
      if (!apply) throw new Error(`${list[k]}: unknown option (${Object.keys(Options).join(', ')})`);
      if (apply.length > 1) {
        if (k + 1 >= list.length) throw new Error(`${list[k]}: needs a value`);
        apply(o, list[++k]);
      } else {
        apply(o);
      }
    }
    o.windowHeight ??= o.client[1];
    o.surface ??= [...o.client];
    return o;
  }

  let scripted = null;  // the options of the cloud a script started

  const api = {
    ready: null,
    get frames() { return shown; },
    get frameRate() { return Number(frameRate); },
    rateText,
    async start(args) {
      await api.ready;
      const o = parseOptions(args);
      held = true;
      clearTimeout(timer);
      timer = null;
      if (o.grid) $('Gitter').checked = true;
      scripted = o;
      const points = o.values.Points ?? tickValues().Points;
      const m = await ask({ type: 'start', client: o.client, windowHeight: o.windowHeight, points, scripted: true });
      api.maxThreads = m.maxThreads;
      busy = false;
    },
    // n ticks of the started cloud; answers the dump after the last and shows its frame.
    async run(ticks = 1) {
      await api.ready;
      if (!scripted) await api.start([]);
      const values = { ...tickValues(), ...scripted.values };
      const m = await ask({ type: 'ticks', ticks, values, surface: scripted.surface, frameRate, scale,
                            threads: scripted.threads,
                            dumpAll: scripted.dumpAll, scripted: true });
      api.msPerTick = m.msPerTick;
      return m.dump;
    },
    async dump() {
      await api.ready;
      const m = await ask({ type: 'dump', dumpAll: scripted?.dumpAll ?? false, scripted: true });
      return m.dump;
    },
    resume() {
      held = false;
      scripted = null;
      schedule();
    },
    iniText: () => savedText(),
    get wholeReads() { return wholeReads; },
    msPerTick: null,
    target: null,
    maxThreads: null,  // the most threads a tick takes here (1 without cross-origin isolation)
  };
  window.molekuele = api;

  api.ready = (async () => {
    core = await createMolekuele();
    api.target = core.StepTargetName();
    showValues(core.DesignedValues());
    restore();
    fitCanvas();
    addEventListener('resize', fitCanvas);
    showWorking(true);
    startWorker({ client: surfaceSize(), windowHeight: innerHeight, points: tickValues().Points });
    replies.push({ resolve: (m) => { api.maxThreads = m.maxThreads; schedule(); }, reject: () => {} });
  })();
  api.ready.catch((e) => say(`Die Seite kann nicht starten: ${e.message}`));

  // Offline after the first visit, and installable (sw.js).
  if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(() => { /* the page runs without it */ });
})();
