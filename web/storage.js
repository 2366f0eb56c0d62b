// punkte.ini in the browser's storage: the stored values read at the start and written at
// each change, shared by several tabs, the messages of a full or refused storage, and
// the panel's "speichern" (download) and "laden" (a picked file). The ini rules are the
// module's (FormStore.cpp, bound in Bindings.cpp).
//
// The page's punkte.ini lies in three entries: the section [Form2] under StorageKey, the
// text before and after it (other sections, in the store's form) under BeforeKey and
// AfterKey, which are there only when not empty. A change of the panel writes the
// section alone, so its cost does not grow with the other sections; the whole text is
// read only from a picked file and from an entry an earlier page left whole. Several
// tabs share the entries: a save writes only the values this tab changed since it read
// them (a text other than the one read counts as changed, so one tab alone writes what
// the desktop writes), into the section as it is stored then; a change another tab
// stores shows in this panel.
import { isByteText } from './bytes.js';
import { EditNames, hasFocus, panelValues, say, saying, showValues } from './panel.js';

const StorageKey = 'molekuele/punkte.ini';
const BrokenKey = 'molekuele/punkte.ini.unlesbar';
const BeforeKey = `${StorageKey}/davor`;
const AfterKey = `${StorageKey}/danach`;
const StoredNames = [...EditNames, 'Gitter', 'Unterdruk'];
const NoText = '\n';  // a key not there (FormTexts)
const MaxFileBytes = 2 * 1024 * 1024;
const $ = (id) => document.getElementById(id);

let core = null;  // the module, from the restore on
// The section as this tab last read or wrote it, and its keys' texts; the other parts
// when this tab has yet to write them (a picked file, an entry left whole), else null.
let stored = { form: '', texts: null, parts: null };
// Per key the text this tab takes as stored: a panel text that differs is a change.
let known = {};
let wholeReads = 0;   // texts read whole, for the tests
let unsaved = '';     // the message of a save that failed, until one succeeds

export const wholeReadCount = () => wholeReads;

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
export function savedText() {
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
  if (unsaved !== '' && saying() === unsaved) say('');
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
  const typing = (n) => hasFocus(n) && panelTexts()[n] !== known[n];
  const took = StoredNames.filter((n) => stored.texts[n] !== before[n] && !typing(n));
  const shown = panelValues();
  for (const n of took) shown[n] = loaded[n];
  showValues(shown);
  const now = panelTexts();
  for (const n of took) known[n] = stored.texts[n] === NoText ? NoText : now[n];
}

// Stores the panel's changes (nothing before the restore).
export function store() {
  if (!core || !stored.texts) return;
  const form = entry(StorageKey);
  if (form !== null && form !== stored.form) adopt(form);
  write();
}

// Reads the stored values into the panel, once the module (Module) is loaded.
export function restore(module) {
  core = module;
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
addEventListener('pagehide', store);

// ---- "speichern" and "laden" ------------------------------------------------------------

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

$('download').addEventListener('click', download);
$('upload').addEventListener('click', () => $('upload-file').click());
$('upload-file').addEventListener('change', (e) => {
  const file = e.target.files[0];
  e.target.value = '';
  if (file) upload(file).catch((err) => say(`${file.name}: ${err.message}`));
});
