// The browser page in headless Chromium, held to the desktop: its dumps and its frame
// against the headless runner's, its edits against the desktop edits' rules, its stored
// values across reloads. Each test opens the page anew, in a browsing context of its own.
//   node page-test.mjs PAGE_DIR RUNNER            the tests (node:test); status 1 when one fails
//   node page-test.mjs PAGE_DIR RUNNER --speed    ms per tick and frame rates, no tests
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';
import { test } from 'node:test';

const [pageArg, runner, mode] = process.argv.slice(2);
const runnerPath = runner;
if (!pageArg || !runner) {
  console.error('usage: node page-test.mjs PAGE_DIR RUNNER [--speed]');
  process.exit(2);
}
const pageDir = path.resolve(pageArg);
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

// ---- A static server for the page's folder, as any web server would serve it ---------
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
                '.svg': 'image/svg+xml' };
// While `held` is a promise, the worker's script waits for it: the page's first frame is
// out as long as a test likes.
let held = null;
let offline = false;
let newBuild = '';  // a line the server puts into index.html, as a new build would change it
const server = http.createServer(async (req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  if (name === '/worker.js' && held) await held;
  // The network gone: no answer at all.
  if (offline) {
    req.socket.destroy();
    return;
  }
  const file = path.join(pageDir, name === '/' ? 'index.html' : name);
  if (!file.startsWith(pageDir + path.sep) || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
  if (newBuild && file.endsWith('index.html')) {
    res.end(fs.readFileSync(file, 'utf8').replace('</body>', `${newBuild}\n</body>`));
    return;
  }
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'molekuele-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  // A tick of 200 000 points takes seconds; twenty of them, a minute or more.
  protocolTimeout: mode === '--speed' ? 900000 : 60000,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--force-color-profile=srgb'],
});

const problems = [];  // console errors, page errors, failed requests, each with its test
let running = '';     // the test that runs
async function openPage(context = browser) {
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  const problem = (text) => problems.push(`${running}: ${text}`);
  page.on('console', (m) => { if (m.type() === 'error') problem(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problem(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problem(`request failed: ${r.url()}`));
  await page.goto(url, { waitUntil: 'load' });
  await page.evaluate(() => window.molekuele.ready);
  return page;
}

const runnerText = (args) => execFileSync(runner, [...args, '--dump', '-'], { maxBuffer: 1 << 30 }).toString('latin1');
const browserDump = (page, options, ticks) =>
  page.evaluate(async (o, t) => { await molekuele.start(o); return molekuele.run(t); }, options, ticks);

// Where two dumps first part, for the failure message.
function firstDifference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); ++i)
    if (x[i] !== y[i]) return `line ${i + 1}: browser '${x[i]}' runner '${y[i]}'`;
  return 'none';
}

// Each check is a test of Node's own runner (node:test), run in turn, each on pages of
// its own: a tab in a browsing context of its own (openOn), whose storage no other test
// sees; the contexts a test opened are closed after it. The runner reports the tests and
// sets the exit status. ONLY=pattern runs only the checks whose names match it.
const only = process.env.ONLY ? new RegExp(process.env.ONLY) : null;
async function check(name, body) {
  if (only && !only.test(name)) return;
  await test(name, async () => {
    running = name;
    try {
      await body();
    } finally {
      for (const c of contexts.splice(0)) {
        for (const page of await c.pages()) await settled(page);
        await c.close();
      }
    }
  });
}
// A page's worker loads its module after the page has loaded its own: a page closed
// before that would cut the worker's request short. Waits for the worker's first answer
// (the page's cloud started), or for the cloud's end.
const settled = (page) => page.waitForFunction(() => !window.molekuele || molekuele.maxThreads !== null,
                                               { timeout: 30000, polling: 100 }).catch(() => {});

// Types into an edit as a user does: click, select all, the keys, then leave by Tab.
// The first key replaces the selected text, as it does on the desktop (an emptied
// Punkte would show 1 at once).
async function typeInto(page, id, text) {
  await page.click(`#${id}`);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
  await page.keyboard.press('Tab');
}
const fieldTexts = (page) =>
  page.evaluate(() => ['KFaktor', 'rfaktor', 'Reibung', 'Points', 'Gitter', 'Unterdruk']
    .map((id) => { const e = document.getElementById(id); return e.type === 'checkbox' ? e.checked : e.value; }));
const DesignedFields = ['10.0000', '10.0000', '0.000', '40', false, false];

const Designed = '[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n';

async function tests() {
  await check('the page loads with the designed values and the desktop\'s ini text', async () => {
    const page = await openOn(null);
    assert.equal(await page.evaluate(() => molekuele.iniText()), Designed);
    assert.deepEqual(await fieldTexts(page), DesignedFields);
  });

  await check('frames advance', async () => {
    const page = await openOn(null);
    const first = await page.evaluate(() => molekuele.frames);
    await page.waitForFunction((n) => molekuele.frames >= n + 3, { timeout: 30000, polling: 100 }, first);
  });

  const scenarios = [
    { name: '40 ticks of 3 000 points', options: ['--points', '3000'], ticks: 40 },
    { name: '5 ticks of 20 000 points with other values',
      options: ['--client', '800x600', '--window-height', '700', '--surface', '900x500', '--kfaktor', '2.5',
                '--rfaktor', '40', '--reibung', '12', '--points', '20000'], ticks: 5 },
    { name: 'the seeded cloud, all 200 000 particles', options: ['--points', '40', '--dump-all'], ticks: 0 },
  ];
  for (const s of scenarios)
    await check(`dump after ${s.name} equals the runner's`, async () => {
      const page = await openOn(null);
      const mine = await browserDump(page, s.options, s.ticks);
      const theirs = runnerText([...s.options, '--ticks', String(s.ticks)]);
      assert.ok(mine.length > 0, 'an empty dump');
      assert.ok(mine === theirs, `first difference: ${firstDifference(mine, theirs)}`);
    });

  // What the desktop's edits show after the text is typed and the edit is left.
  const typed = [
    ['KFaktor', '-100', '-100.0000'],
    ['rfaktor', '  7.25e1', '72.5000'],
    ['Reibung', 'abc', '0.000'],
    ['Reibung', '0.0005', '0.001'],
    ['Points', '0', '1'],
    ['Points', '999999', '200000'],
    ['Points', '2500', '2500'],
    ['Points', '250000', '200000'],
  ];
  for (const [id, text, shown] of typed)
    await check(`typing '${text}' into ${id} and leaving shows '${shown}'`, async () => {
      const page = await openOn(null);
      await typeInto(page, id, text);
      assert.equal(await page.$eval(`#${id}`, (e) => e.value), shown);
    });

  await check('after typing -100 into Kolisionsfaktor the dump equals the runner\'s --kfaktor -100', async () => {
    const page = await openOn(null);
    await typeInto(page, 'KFaktor', '-100');
    await typeInto(page, 'rfaktor', '10');
    await typeInto(page, 'Reibung', '0');
    const mine = await browserDump(page, ['--points', '3000'], 20);
    const theirs = runnerText(['--kfaktor', '-100', '--points', '3000', '--ticks', '20']);
    assert.ok(mine === theirs, `first difference: ${firstDifference(mine, theirs)}`);
  });

  await check('the canvas equals the runner\'s --png outside the frame-rate text', async () => {
    const page = await openOn(null);
    await page.evaluate(() => molekuele.start(['--points', '6000', '--kfaktor', '10']));
    if (!(await page.$eval('#Gitter', (e) => e.checked))) await page.click('#Gitter');
    await page.evaluate(() => molekuele.run(60));
    // The panel floats over the canvas: the shot is of the canvas alone.
    await page.evaluate(() => { document.getElementById('parameter').hidden = true; });
    const shot = PNG.sync.read(Buffer.from(await (await page.$('#frame')).screenshot({ type: 'png' })));
    await page.evaluate(() => { document.getElementById('parameter').hidden = false; });
    const file = path.join(profile, 'runner.png');
    execFileSync(runner, ['--points', '6000', '--ticks', '60', '--grid', '--png', file]);
    const want = PNG.sync.read(fs.readFileSync(file));
    // Kept for a look: the page's canvas and the runner's picture of the same state.
    fs.copyFileSync(file, path.join(os.tmpdir(), 'molekuele-web-runner.png'));
    fs.writeFileSync(path.join(os.tmpdir(), 'molekuele-web-canvas.png'), PNG.sync.write(shot));
    assert.deepEqual([shot.width, shot.height], [want.width, want.height], 'the canvas\'s size against the runner\'s');
    // The text's cell: "FPS: n" is drawn by each side's own fonts.
    const TextWidth = 100, TextHeight = 24;
    let differ = 0, dots = 0, first = '';
    for (let y = 0; y < want.height; ++y)
      for (let x = 0; x < want.width; ++x) {
        const k = (y * want.width + x) * 4;
        const a = shot.data.readUInt32BE(k), b = want.data.readUInt32BE(k);
        if (b !== 0xffffffff) ++dots;
        if (x < TextWidth && y < TextHeight) continue;
        if (a !== b && differ++ === 0) first = `(${x}, ${y}): ${a.toString(16)} against ${b.toString(16)}`;
      }
    assert.equal(differ, 0, `${differ} pixels differ, the first at ${first}`);
    assert.ok(dots > 6000, `only ${dots} pixels are not white`);
    await page.evaluate(() => molekuele.resume());
  });

  await check('a reload restores the values', async () => {
    const page = await openOn(null);
    await typeInto(page, 'KFaktor', '12.5');
    await typeInto(page, 'Points', '3000');
    // Both boxes ticked, so that a box's stored state shows.
    for (const id of ['Gitter', 'Unterdruk']) if (!(await page.$eval(`#${id}`, (e) => e.checked))) await page.click(`#${id}`);
    const before = await fieldTexts(page);
    await reloadTab(page);
    const after = await fieldTexts(page);
    assert.deepEqual(after, before);
    assert.deepEqual(after, ['12.5000', '10.0000', '0.000', '3000', true, true]);
  });

  await check('a picked punkte.ini sets the values and keeps its other sections', async () => {
    const page = await openOn(null);
    // Unterdruk ticked before: the file's "yes" is no number, so the box keeps it.
    await page.click('#Unterdruk');
    const file = path.join(profile, 'punkte.ini');
    fs.writeFileSync(file, '[Other]\r\nkeep=me\r\n\r\n[form2]\r\nkfaktor=12.5\r\nrfaktor=abc\r\nReibung=0.25\r\n' +
                           'Points=0\r\nGitter=2\r\nUnterdruk=yes\r\nOld=stale\r\n');
    await (await page.$('#upload-file')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('rfaktor').value === '0.0000', { timeout: 10000, polling: 100 });
    // What the desktop writes after starting on that file, byte for byte.
    const want = '[Other]\r\nkeep=me\r\n\r\n[form2]\r\nKFaktor=12.5000\r\nrfaktor=0.0000\r\nReibung=0.250\r\n' +
                 'Points=1\r\nGitter=1\r\nUnterdruk=1\r\nOld=stale\r\n\r\n';
    assert.equal(await page.evaluate(() => molekuele.iniText()), want);
  });

  const broken = [
    ['text that is no bytes', '\u2603 [Form2]\r\nKFaktor=3\r\n'],
    ['text without the section', 'KFaktor=3\r\n{"not": "an ini"}'],
  ];
  for (const [name, text] of broken)
    await check(`a broken stored text (${name}) gives the message and the designed values`, async () => {
      // Put there before the page's scripts run, as if left whole from an earlier visit.
      const page = await openOn(text);
      const message = await page.$eval('#message', (e) => e.textContent);
      assert.match(message, /nicht lesbar/);
      assert.deepEqual(await fieldTexts(page), DesignedFields);
      const kept = await page.evaluate(() => localStorage.getItem('molekuele/punkte.ini.unlesbar'));
      assert.equal(kept, text, 'the unreadable text is not kept aside');
      assert.equal(await page.evaluate(() => localStorage.getItem('molekuele/punkte.ini')), Designed);
      await page.waitForFunction(() => molekuele.frames >= 2, { timeout: 30000, polling: 100 });
    });

  await check('"Ende" asks "Wirklich beenden?"; "Nein" goes on, "OK" stops the cloud', async () => {
    const page = await openOn(null);
    let step = '';
    const at = (name) => { step = name; };
    try {
      at('Ende');
      await page.click('#Button1');
      at('the question');
      const question = await page.$eval('#confirm', (d) => d.open && d.textContent);
      assert.ok(question && question.includes('Wirklich beenden?'), 'no question');
      at('Nein');
      await page.click('#confirm button[value=no]');
      at('frames after Nein');
      const n = await page.evaluate(() => molekuele.frames);
      await page.waitForFunction((k) => molekuele.frames > k, { timeout: 30000, polling: 100 }, n);
      at('Ende again');
      await page.click('#Button1');
      at('OK');
      await page.click('#confirm button[value=ok]');
      at('run after the end');
      const stopped = await page.evaluate(() => molekuele.run(1).then(() => false, () => true));
      assert.ok(stopped, 'the cloud still answers');
    } catch (e) {
      throw new Error(`${step}: ${e.message}`);
    }
  });

  await check('a character typed on the cloud ends it; a double click brings the closed panel back', async () => {
    const page = await openOn(null);
    await page.click('#close');
    assert.ok(await page.$eval('#parameter', (e) => e.hidden), 'the panel did not close');
    await page.click('#frame', { count: 2 });
    assert.ok(!(await page.$eval('#parameter', (e) => e.hidden)), 'the panel did not come back');
    await page.focus('#frame');
    await page.keyboard.press('Shift');  // no character: goes on
    assert.ok(await page.evaluate(() => molekuele.run(1).then(() => true, () => false)), 'ended by Shift');
    await page.keyboard.press('q');
    assert.ok(await page.evaluate(() => molekuele.run(1).then(() => false, () => true)), 'the cloud still answers');
  });

  await check('"speichern" downloads the stored text as punkte.ini', async () => {
    const page = await openOn(null);
    const folder = fs.mkdtempSync(path.join(profile, 'download-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
                                                    browserContextId: page.browserContext().id });
    await typeInto(page, 'Reibung', '2.5');
    await page.click('#download');
    const file = path.join(folder, 'punkte.ini');
    for (let k = 0; k < 100 && !fs.existsSync(file); ++k) await new Promise((r) => setTimeout(r, 100));
    const bytes = fs.existsSync(file) ? fs.readFileSync(file, 'latin1') : null;
    assert.equal(bytes, Designed.replace('Reibung=0.000', 'Reibung=2.500'));
  });

  await storageTests();
  await panelTests();
  await workTests();
  await optionTests();
  await appTests();
  await densityTests();
  await threadTests();
  await check('no console error, page error or failed request', async () => {
    assert.deepEqual(problems, []);
  });
}

// ---- The stored values with several tabs, a full storage and large files ------------

const StorageKey = 'molekuele/punkte.ini';
// The page's punkte.ini as stored: the section, and the text before and after it.
const storedText = (page) => page.evaluate((k) => {
  const parts = [`${k}/davor`, k, `${k}/danach`].map((key) => localStorage.getItem(key));
  return parts.every((t) => t === null) ? null : parts.map((t) => t ?? '').join('');
}, StorageKey);
// A tab in a browsing context of its own (its own storage, which other tabs of the
// context share), on a storage as given (null: nothing stored). Set from another file of
// the page's origin, before the page runs.
async function openOn(text) {
  const context = await browser.createBrowserContext();
  contexts.push(context);
  const page = await context.newPage();
  await page.goto(`${url}molekuele.css`);
  await page.evaluate((k, t) => { if (t !== null) localStorage.setItem(k, t); }, StorageKey, text);
  await page.close();
  return openPage(context);
}
const contexts = [];
async function reloadTab(page) {
  await page.reload({ waitUntil: 'load' });
  await page.evaluate(() => molekuele.ready);
}
const withValue = (text, key, value) => text.replace(new RegExp(`^${key}=.*$`, 'm'), `${key}=${value}\r`);

async function storageTests() {
  // What one tab writes of a stored text it read is what the desktop writes of that file.
  const read = [
    ['keys in other letter case, values in other forms, other sections around',
     '[Other]\r\nkeep=me\r\n[form2]\r\nkfaktor=12.5\r\nGitter=2\r\n; a comment\n[Last]\nx=1',
     '[Other]\r\nkeep=me\r\n\r\n[form2]\r\nKFaktor=12.5000\r\nGitter=1\r\nrfaktor=10.0000\r\nReibung=0.000\r\n' +
     'Points=40\r\nUnterdruk=0\r\n\r\n[Last]\r\nx=1\r\n\r\n'],
    ['the desktop\'s own text after a byte-order mark, the section first',
     '\xEF\xBB\xBF' + Designed.replace('Points=40', 'Points=500') + '[Z]\r\nz=\r\n\r\n',
     '\xEF\xBB\xBF' + Designed.replace('Points=40', 'Points=500') + '[Z]\r\nz=\r\n\r\n'],
  ];
  for (const [name, text, want] of read)
    await check(`one tab leaves a stored text as the desktop would (${name})`, async () => {
      const page = await openOn(text);
      await reloadTab(page);
      const after = await storedText(page);
      await page.close();
      assert.equal(after, want);
    });

  for (const order of [['A', 'B'], ['B', 'A']])
    await check(`two tabs change other values; reloaded ${order.join(' then ')}, both keep both`, async () => {
      const A = await openOn(null);
      const tabs = { A, B: await openPage(A.browserContext()) };
      const both = ['20.0000', '10.0000', '1.000', '40', false, false];
      await tabs.A.bringToFront();
      await typeInto(tabs.A, 'KFaktor', '20');
      await tabs.B.bringToFront();
      await typeInto(tabs.B, 'Reibung', '1');
      // Each panel shows the other's change.
      for (const t of ['A', 'B']) {
        await tabs[t].waitForFunction((w) => ['KFaktor', 'Reibung'].every((id, k) => document.getElementById(id).value === w[k]),
                                      { timeout: 10000, polling: 100 }, [both[0], both[2]])
          .catch(async () => { throw new Error(`tab ${t} shows ${await fieldTexts(tabs[t])}`); });
      }
      for (const t of order) {
        await reloadTab(tabs[t]);
        for (const u of ['A', 'B']) {
          const v = await fieldTexts(tabs[u]);
          assert.deepEqual(v, both, `after reloading ${t}, tab ${u} shows ${v}`);
        }
      }
      const after = await storedText(tabs.A);
      for (const t of ['A', 'B']) await tabs[t].close();
      const want = Designed.replace('KFaktor=10.0000', 'KFaktor=20.0000').replace('Reibung=0.000', 'Reibung=1.000');
      assert.equal(after, want);
    });

  // A change while the storage is full: our own message, the value stays in the panel and
  // goes to the storage at the next change or when the page is left, nothing stored is lost.
  // The change appends a digit to Punkte, so that every key makes the stored text longer.
  const full = [
    ['nothing stored yet, stored at the next change', null, 'change', '400'],
    ['values stored before, stored on leaving', Designed.replace('Points=40', 'Points=500'), 'leave', '5000'],
  ];
  for (const [name, before, then, points] of full)
    await check(`a full storage (${name})`, async () => {
      const page = await openOn(before);
      await page.evaluate(() => {
        let size = 1 << 24, k = 0;
        while (size >= 1)
          try { localStorage.setItem(`fill${k}`, 'x'.repeat(size)); ++k; } catch { size >>= 1; }
        // The last few bytes: a value that grows by one character at a time.
        let last = localStorage.getItem(`fill${k - 1}`);
        for (;;) try { localStorage.setItem(`fill${k - 1}`, last += 'x'); } catch { break; }
      });
      await page.click('#Points');
      await page.keyboard.press('End');
      await page.keyboard.type('0');
      await page.keyboard.press('Tab');
      const message = await page.$eval('#message', (e) => e.textContent);
      assert.ok(/^Die Werte können nicht gespeichert werden: der Speicher des Browsers für diese Seite ist voll\./.test(message) &&
             !/[Ff]ailed|quota|exceeded|setItem|Storage/.test(message), `message '${message}'`);
      assert.equal(await page.$eval('#Points', (e) => e.value), points, 'the value left the panel');
      assert.equal(await storedText(page), before, 'the stored text changed');
      await page.evaluate(() => { for (const k of Object.keys(localStorage)) if (k.startsWith('fill')) localStorage.removeItem(k); });
      if (then === 'change') await typeInto(page, 'Reibung', '1');
      else await reloadTab(page);
      const values = await fieldTexts(page);
      const stored = await storedText(page);
      const message2 = await page.$eval('#message', (e) => e.textContent);
      await page.close();
      let want = (before ?? Designed).replace(/Points=\d+/, `Points=${points}`);
      if (then === 'change') want = want.replace('Reibung=0.000', 'Reibung=1.000');
      assert.equal(stored, want);
      assert.equal(values[3], points, `after: ${values}`);
      assert.equal(message2, '', 'the message stays');
    });

  await check('a storage the browser refuses gets our own message, and the values stay', async () => {
    const page = await openOn(null);
    await page.evaluate(() => {
      Storage.prototype.setItem = function refused() { throw new DOMException('The operation is insecure.', 'SecurityError'); };
    });
    await typeInto(page, 'Reibung', '1');
    const message = await page.$eval('#message', (e) => e.textContent);
    const value = await page.$eval('#Reibung', (e) => e.value);
    await page.close();
    assert.ok(message.startsWith('Die Werte können nicht gespeichert werden: der Browser lässt diese Seite nichts speichern.') &&
           !/insecure|operation/i.test(message), `message '${message}'`);
    assert.equal(value, '1.000', 'Reibung');
  });

  await check('a 30 MB file is refused at once with the size a punkte.ini can hold', async () => {
    const page = await openOn(null);
    const file = path.join(profile, 'gross.ini');
    fs.writeFileSync(file, Buffer.alloc(30 * 1024 * 1024, '[Form2]\r\nKFaktor=3\r\n'));
    await (await page.$('#upload-file')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: 30000, polling: 50 });
    const message = await page.$eval('#message', (e) => e.textContent);
    const values = await fieldTexts(page);
    const stored = await storedText(page);
    const n = await page.evaluate(() => molekuele.frames);
    await page.waitForFunction((k) => molekuele.frames > k, { timeout: 30000, polling: 100 }, n);
    await page.close();
    fs.rmSync(file);
    assert.ok(message === 'gross.ini ist zu groß (30 MB); die Werte bleiben. Eine punkte.ini hält die sechs Werte ' +
           'des Abschnitts [Form2] in gut hundert Bytes; mit anderen Abschnitten nimmt die Seite Dateien bis 2 MB.',
           `message '${message}'`);
    assert.deepEqual(values, DesignedFields);
    assert.ok(stored === null, `stored ${JSON.stringify(stored?.slice(0, 200))}`);
  });

  await check('a file of 100 000 sections is taken, and a keystroke then reads no whole stored text', async () => {
    const page = await openOn(null);
    const sections = [];
    for (let k = 0; k < 100000; ++k) {
      sections.push(`[s${k}]\r\nk=${k}\r\n\r\n`);
      if (k === 50000) sections.push(Designed.replace('KFaktor=10.0000', 'KFaktor=3.0000'));
    }
    const text = sections.join('');
    const file = path.join(profile, 'sections.ini');
    fs.writeFileSync(file, text, 'latin1');
    await (await page.$('#upload-file')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('KFaktor').value === '3.0000', { timeout: 60000, polling: 100 });
    await page.waitForFunction(() => document.getElementById('message').textContent === '', { timeout: 60000, polling: 100 });
    assert.ok((await storedText(page)) === text, 'the stored text is not the file\'s');
    const reads = await page.evaluate(() => molekuele.wholeReads);
    await typeInto(page, 'Reibung', '2.25');
    // Told, not held to: what twenty changes cost in the page.
    const ms = await page.evaluate(() => {
      const edit = document.getElementById('rfaktor');
      const t0 = performance.now();
      for (let k = 0; k < 20; ++k) { edit.value = String(k); edit.dispatchEvent(new Event('input')); }
      edit.value = '10.0000';
      edit.dispatchEvent(new Event('input'));
      return (performance.now() - t0) / 21;
    });
    const after = await storedText(page);
    const reads2 = await page.evaluate(() => molekuele.wholeReads);
    await page.close();
    fs.rmSync(file);
    console.log(`     (a change stored in ${ms.toFixed(1)} ms with 100 000 sections stored)`);
    assert.equal(reads2 - reads, 0, 'whole reads for one value typed');
    assert.ok(after === text.replace('Reibung=0.000', 'Reibung=2.250'), 'the stored text after typing is not the file\'s with the value');
  });
}

// ---- The panel cannot be lost ---------------------------------------------------------

const panelBox = (page) => page.$eval('#parameter', (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, hidden: e.hidden, w: innerWidth, h: innerHeight };
});
const inside = (b) => !b.hidden && b.left >= 0 && b.top >= 0 && b.right <= b.w && b.bottom <= b.h;
async function swipe(page, from, to) {
  await page.touchscreen.touchStart(from[0], from[1]);
  for (let k = 1; k <= 5; ++k)
    await page.touchscreen.touchMove(from[0] + ((to[0] - from[0]) * k) / 5, from[1] + ((to[1] - from[1]) * k) / 5);
  await page.touchscreen.touchEnd();
}

async function panelTests() {
  await check('a touch drag on the title moves the panel, a later swipe on the cloud does not', async () => {
    const page = await openOn(null);
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1, hasTouch: true, isMobile: false });
    const b0 = await panelBox(page);
    const grip = [b0.left + 60, b0.top + 12];
    await swipe(page, grip, [grip[0] - 300, grip[1] + 200]);
    const b1 = await panelBox(page);
    await swipe(page, [200, 600], [700, 100]);
    const b2 = await panelBox(page);
    await page.close();
    assert.ok(Math.abs(b1.left - (b0.left - 300)) <= 1 && Math.abs(b1.top - (b0.top + 200)) <= 1,
           `dragged from ${b0.left},${b0.top} to ${b1.left},${b1.top}`);
    assert.ok(b2.left === b1.left && b2.top === b1.top, `the swipe moved it to ${b2.left},${b2.top}`);
  });

  await check('the panel stays inside the window: dragged past its edge, and after a resize to 600 x 400', async () => {
    const page = await openOn(null);
    const b0 = await panelBox(page);
    await page.mouse.move(b0.left + 60, b0.top + 12);
    await page.mouse.down();
    await page.mouse.move(2000, 1500, { steps: 5 });
    await page.mouse.up();
    const b1 = await panelBox(page);
    await page.mouse.move(b1.left + 60, b1.top + 12);
    await page.mouse.down();
    await page.mouse.move(-500, -500, { steps: 5 });
    await page.mouse.up();
    const b2 = await panelBox(page);
    await page.mouse.move(b2.left + 60, b2.top + 12);
    await page.mouse.down();
    await page.mouse.move(900, 700, { steps: 5 });
    await page.mouse.up();
    await page.setViewport({ width: 600, height: 400, deviceScaleFactor: 1 });
    await page.waitForFunction(() => innerWidth === 600);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
    const b3 = await panelBox(page);
    await page.close();
    assert.ok(inside(b1) && b1.right === b1.w && b1.bottom === b1.h, `past the bottom right: ${JSON.stringify(b1)}`);
    assert.ok(inside(b2) && b2.left === 0 && b2.top === 0, `past the top left: ${JSON.stringify(b2)}`);
    assert.ok(inside(b3), `after the resize: ${JSON.stringify(b3)}`);
  });

  await check('after × the keyboard brings the panel back (F2, no character), as the canvas describes', async () => {
    const page = await openOn(null);
    await page.click('#close');
    const hidden = await page.$eval('#parameter', (e) => e.hidden);
    const focused = await page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('F2');
    const back = await panelBox(page);
    const alive = await page.evaluate(() => molekuele.run(1).then(() => true, () => false));
    const description = await page.$eval('#frame', (c) =>
      c.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' '));
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const node = nodes.find((n) => n.name?.value === 'Die Wolke der Teilchen');
    await page.close();
    assert.ok(hidden && focused === 'frame', `after ×: hidden ${hidden}, focus on '${focused}'`);
    assert.ok(inside(back), `after F2: ${JSON.stringify(back)}`);
    assert.ok(alive, 'F2 ended the cloud');
    assert.ok(description.includes('F2') && description.includes('Doppelklick'), `description '${description}'`);
    assert.ok(node?.description?.value === description, `the accessibility tree gives '${node?.description?.value}'`);
  });

  await check('the canvas shows a focus ring when reached by the keyboard', async () => {
    const page = await openOn(null);
    await page.keyboard.press('Tab');
    const ring = await page.$eval('#frame', (c) => ({
      focused: document.activeElement === c, style: getComputedStyle(c).outlineStyle, width: getComputedStyle(c).outlineWidth }));
    await page.close();
    assert.ok(ring.focused && ring.style === 'solid' && ring.width === '3px', JSON.stringify(ring));
  });
}

// ---- Honest while it works ---------------------------------------------------------

async function workTests() {
  const rates = [[0.29, '0.3'], [0.04, '0.04'], [0.5, '0.5'], [0.96, '1'], [1.4, '1'], [17.2, '17']];
  await check('a frame rate below one keeps its first digit ("FPS: 0.3")', async () => {
    const page = await openOn(null);
    const texts = await page.evaluate((r) => r.map(([v]) => molekuele.rateText(v)), rates);
    await page.close();
    assert.deepEqual(texts, rates.map(([, t]) => t));
  });

  await check('the page shows that it works until the first frame of the cloud, then not', async () => {
    let release;
    held = new Promise((r) => { release = r; });
    try {
      const page = await openOn(Designed.replace('Points=40', 'Points=200000'));
      const before = await page.$eval('#working', (e) => ({ shown: !e.hidden && e.offsetWidth > 0, text: e.textContent,
                                                            frames: molekuele.frames }));
      release();
      await page.waitForFunction(() => molekuele.frames > 0, { timeout: 60000, polling: 100 });
      const after = await page.$eval('#working', (e) => e.hidden);
      await page.close();
      assert.ok(before.shown && before.frames === 0 && before.text.includes('berechnet'), JSON.stringify(before));
      assert.ok(after, 'still shown after the first frame');
    } finally {
      held = null;
      release();
    }
  });
}

// ---- The scripting options: the runner's own reader ----------------------------------

async function optionTests() {
  const options = [
    ['--kfaktor', '0x10'], ['--points', '0b11'], ['--points', ' 5'], ['--kfaktor', '+5'], ['--reibung', '1e-400'],
    ['--kfaktor', 'inf'], ['--kfaktor', '1e309'], ['--rfaktor', ''], ['--points', '5 '], ['--client', '0x10'],
    ['--surface', '10x+5'], ['--window-height', '1e3'],
    ['--kfaktor', '1e2'], ['--reibung', '-0.5'], ['--points', '5'], ['--client', '640x480'], ['--kfaktor', '.5'],
  ];
  for (const [option, text] of options)
    await check(`${option} '${text}': the page takes or refuses it as the runner does`, async () => {
      const page = await openOn(null);
      const runner = spawnSync(runnerPath, [option, text, '--ticks', '0'], { encoding: 'latin1' });
      const taken = await page.evaluate((o, t) => molekuele.start([o, t]).then(() => true, (e) => e.message), option, text);
      assert.ok(runner.status === 0 || runner.status === 2, `runner status ${runner.status}: ${runner.stderr}`);
      assert.ok((runner.status === 0) === (taken === true), `runner status ${runner.status}, page ${taken}`);
    });
}

// ---- An app: installable, offline ------------------------------------------------------

async function appTests() {
  await check('the manifest parses with its icons, and Chromium lists no installability errors', async () => {
    // The browser's own profile: an incognito one is not offered to install.
    const page = await openPage();
    try {
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await page.createCDPSession();
      const manifest = await cdp.send('Page.getAppManifest');
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(manifest.errors, []);
      const m = JSON.parse(manifest.data);
      assert.ok(m.name === 'Moleküle von Dr. Kelmor' && m.display === 'standalone', `${m.name}, ${m.display}`);
      for (const size of [192, 512]) {
        const icon = m.icons.find((i) => i.sizes === `${size}x${size}`);
        assert.ok(icon, `no ${size} px icon`);
        const png = PNG.sync.read(fs.readFileSync(path.join(pageDir, icon.src)));
        assert.ok(png.width === size && png.height === size, `${icon.src} is ${png.width}x${png.height}`);
      }
      assert.deepEqual(installabilityErrors, []);
      const description = await page.$eval('meta[name=description]', (e) => e.content);
      assert.ok(description.length > 50, `description '${description}'`);
    } finally {
      await page.close();
    }
  });

  // A first visit in a context of its own: the service worker installed with the page's
  // files in its cache, and the page's worker done loading its module (the first visit's
  // worker started before the service worker took the page, so its requests go to the
  // network: cut off by the network's end, they fail).
  const visited = async () => {
    const page = await openOn(null);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await settled(page);
    return page;
  };

  await check('after a first visit the page reloads and runs without the network', async () => {
    const page = await visited();
    offline = true;
    try {
      await page.setOfflineMode(true);
      await reloadTab(page);
      const n = await page.evaluate(() => molekuele.frames);
      await page.waitForFunction((k) => molekuele.frames > k + 2, { timeout: 30000, polling: 100 }, n);
    } finally {
      offline = false;
      await page.setOfflineMode(false);
    }
  });

  await check('with the network back, the next visit takes a new build', async () => {
    const page = await visited();
    // A visit that the service worker serves, the old index.html in its cache.
    await reloadTab(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'no service worker serves the page');
    newBuild = '<!-- a new build -->';
    try {
      await reloadTab(page);
      assert.ok((await page.content()).includes(newBuild), 'the old index.html');
    } finally {
      newBuild = '';
    }
  });
}

// ---- Crisp at any density ---------------------------------------------------------------

async function densityTests() {
  await check('at 3x the canvas has 3x the pixels, its dots are 3 x 3 squares and it is the runner\'s picture', async () => {
    const page = await openOn(null);
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => document.getElementById('frame').width === 3 * innerWidth);
    const [w, h] = await page.evaluate(() => [innerWidth, innerHeight]);
    await page.evaluate(() => molekuele.start(['--points', '3000', '--grid']));
    await page.evaluate(() => molekuele.run(30));
    const file = path.join(profile, 'runner-3x.png');
    execFileSync(runner, ['--client', `${w}x${h}`, '--points', '3000', '--ticks', '30', '--grid', '--png', file]);
    const want = PNG.sync.read(fs.readFileSync(file));
    // In the page: every 3 x 3 square one colour and the runner's pixel, outside the
    // frame-rate text's corner; in that corner the text at 3x, not a scaled-up one.
    const result = await page.evaluate((wantBase64, ww, wh) => {
      const want = Uint8Array.from(atob(wantBase64), (c) => c.charCodeAt(0));
      const c = document.getElementById('frame');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const word = (a, k) => (a[k] << 24 | a[k + 1] << 16 | a[k + 2] << 8 | a[k + 3]) >>> 0;
      let differ = 0, uneven = 0, first = '', dots = 0;
      for (let y = 0; y < wh; ++y)
        for (let x = 0; x < ww; ++x) {
          if (x < 100 && y < 24) continue;
          const r = word(want, (y * ww + x) * 4);
          if (r !== 0xffffffff) ++dots;
          const p = word(d, (y * 3 * c.width + x * 3) * 4);
          if (p !== r && differ++ === 0) first = `(${x}, ${y}): ${p.toString(16)} against ${r.toString(16)}`;
          for (let k = 0; k < 9; ++k)
            if (word(d, ((y * 3 + Math.floor(k / 3)) * c.width + x * 3 + (k % 3)) * 4) !== p) { ++uneven; break; }
        }
      // The text: some of its pixels differ within their 3 x 3 square.
      let fine = 0;
      for (let y = 0; y < 24; ++y)
        for (let x = 0; x < 60; ++x) {
          const p = word(d, (y * 3 * c.width + x * 3) * 4);
          for (let k = 1; k < 9; ++k)
            if (word(d, ((y * 3 + Math.floor(k / 3)) * c.width + x * 3 + (k % 3)) * 4) !== p) { ++fine; break; }
        }
      return { width: c.width, height: c.height, differ, uneven, first, dots, fine };
    }, Buffer.from(want.data).toString('base64'), want.width, want.height);
    await page.close();
    assert.ok(result.width === 3 * w && result.height === 3 * h, `backing store ${result.width}x${result.height} for ${w}x${h}`);
    assert.ok(want.width === w && want.height === h, `runner ${want.width}x${want.height}`);
    assert.equal(result.differ, 0, `${result.differ} pixels differ from the runner's, the first at ${result.first}`);
    assert.equal(result.uneven, 0, `${result.uneven} squares are not of one colour`);
    assert.ok(result.dots > 3000, `only ${result.dots} pixels are not white`);
    assert.ok(result.fine > 20, `the text looks scaled up (${result.fine} squares of more than one colour)`);
  });
}

// ---- Threads: the page served by scripts/web.sh serve ------------------------------------

const freePort = () => new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
});
// scripts/web.sh serve on a free port, until stop().
async function serveScript() {
  const port = await freePort();
  const root = path.resolve(pageDir, '../..');
  const child = spawn('bash', ['scripts/web.sh', 'serve', String(port)], { cwd: root, stdio: ['ignore', 'ignore', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (d) => { errors += d; });
  const served = `http://127.0.0.1:${port}/`;
  for (let k = 0; ; ++k) {
    const up = await new Promise((resolve) => http.get(served, (r) => { r.resume(); resolve(r.statusCode === 200); })
      .on('error', () => resolve(false)));
    if (up) break;
    if (k > 600 || child.exitCode !== null) {
      // A server that came up too late would keep this process from ending.
      child.kill();
      throw new Error(`scripts/web.sh serve did not come up: ${errors}`);
    }
    await new Promise((r) => setTimeout(r, 200));
  }
  return { url: served, stop: () => child.kill() };
}

async function threadTests() {
  // One server for these tests; each test opens the page anew in a context of its own.
  let served = null;
  const openServed = async () => {
    served ??= await serveScript();
    const context = await browser.createBrowserContext();
    contexts.push(context);
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
    await page.goto(served.url, { waitUntil: 'load' });
    await page.evaluate(() => molekuele.ready);
    return page;
  };
  try {
    await check('served by scripts/web.sh serve the page is isolated across origins, with threads', async () => {
      const page = await openServed();
      const state = await page.evaluate(async () => {
        await molekuele.start([]);
        return { isolated: crossOriginIsolated, threads: molekuele.maxThreads };
      });
      assert.ok(state.isolated === true && state.threads >= 4, JSON.stringify(state));
    });
    // More threads than this machine's two cores wait for each other long: 200 000 points
    // on two only.
    const cases = [
      [2, [{ options: ['--points', '20000'], ticks: 8 }, { options: ['--points', '200000', '--kfaktor', '30'], ticks: 2 }]],
      [4, [{ options: ['--points', '20000'], ticks: 8 }, { options: ['--points', '50000', '--reibung', '3'], ticks: 3 }]],
    ];
    for (const [threads, scenarios] of cases)
      await check(`on ${threads} threads the page's dumps equal the runner's`, async () => {
        const page = await openServed();
        for (const s of scenarios) {
          const mine = await browserDump(page, [...s.options, '--threads', String(threads)], s.ticks);
          const theirs = runnerText([...s.options, '--ticks', String(s.ticks)]);
          assert.ok(mine.length > 0 && mine === theirs, `${s.options.join(' ')}: first difference: ${firstDifference(mine, theirs)}`);
        }
      });
  } finally {
    served?.stop();
  }
}

async function speed() {
  const page = await openPage();
  const target = await page.evaluate(() => molekuele.target);
  console.log(`step target ${target}`);
  for (const [points, warm, ticks] of [[2000, 20, 100], [20000, 20, 30], [200000, 3, 3]]) {
    await page.evaluate(async (p, w) => { await molekuele.start(['--points', String(p)]); await molekuele.run(w); },
                        points, warm);
    const ms = await page.evaluate(async (t) => { await molekuele.run(t); return molekuele.msPerTick; }, ticks);
    // The desktop's scalar code on one thread, right after, under the same load.
    const timed = spawnSync(runner, ['--points', String(points), '--ticks', String(warm + ticks), '--time',
                                     '--threads', '1', '--simd', 'SCALAR'], { encoding: 'latin1' });
    const native = Number(/ms_per_tick (\S+)/.exec(timed.stderr)[1]);
    // The live page at that count: the frame rate it shows after a few seconds.
    await typeInto(page, 'Points', String(points));
    await page.evaluate(() => molekuele.resume());
    await new Promise((r) => setTimeout(r, points >= 200000 ? 12000 : 5000));
    const rate = await page.evaluate(() => molekuele.frameRate);
    console.log(`points ${points}: ${ms.toFixed(2)} ms per tick (after ${warm} ticks, mean of ${ticks}); ` +
                `runner SCALAR 1 thread ${native.toFixed(2)} ms; page shows ${rate} frames per second`);
  }
  await page.close();

  // Threads: the page as scripts/web.sh serve gives it, on one and on two threads, and
  // the runner's scalar code on two, in turn.
  const served = await serveScript();
  try {
    const iso = await browser.newPage();
    await iso.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
    await iso.goto(served.url, { waitUntil: 'load' });
    await iso.evaluate(() => molekuele.ready);
    for (const [points, warm, ticks] of [[20000, 20, 30], [200000, 3, 4]]) {
      const line = [`points ${points}, isolated page:`];
      for (const threads of [1, 2]) {
        await iso.evaluate(async (p, w, t) => { await molekuele.start(['--points', String(p), '--threads', String(t)]);
                                                await molekuele.run(w); }, points, warm, threads);
        const ms = await iso.evaluate(async (t) => { await molekuele.run(t); return molekuele.msPerTick; }, ticks);
        line.push(`${threads} thread(s) ${ms.toFixed(2)} ms`);
      }
      const timed = spawnSync(runner, ['--points', String(points), '--ticks', String(warm + ticks), '--time',
                                       '--threads', '2', '--simd', 'SCALAR'], { encoding: 'latin1' });
      line.push(`runner SCALAR 2 threads ${Number(/ms_per_tick (\S+)/.exec(timed.stderr)[1]).toFixed(2)} ms`);
      console.log(line.join('; '));
    }
    await iso.close();
  } finally {
    served.stop();
  }
}

try {
  if (mode === '--speed') await speed();
  else await tests();
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

