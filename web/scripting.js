// The `molekuele` object for scripts (the browser's console, the tests) and its reading
// of the headless runner's options. molekuele.start(args) seeds a new cloud from the
// runner's options and holds it; run(n) moves it n ticks and answers the runner's --dump
// text; resume() lets it run on by the timer. A value the options do not give is read
// from the panel at every tick, as the live frame reads it.
import { toBytes } from './bytes.js';
import * as cloud from './cloud.js';
import { checkGitter, tickValues } from './panel.js';
import { savedText, wholeReadCount } from './storage.js';

let core = null;  // the module, once loaded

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
  const o = { client: cloud.surfaceSize(), windowHeight: null, surface: null, values: {}, grid: false, dumpAll: false,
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

export const api = {
  ready: null,  // settled when the page has started (main.js)
  get frames() { return cloud.framesShown(); },
  get frameRate() { return Number(cloud.frameRateText()); },
  rateText: cloud.rateText,
  async start(args) {
    await api.ready;
    const o = parseOptions(args);
    cloud.hold();
    if (o.grid) checkGitter();
    scripted = o;
    const points = o.values.Points ?? tickValues().Points;
    const m = await cloud.ask({ type: 'start', client: o.client, windowHeight: o.windowHeight, points, scripted: true });
    api.maxThreads = m.maxThreads;
    cloud.started();
  },
  // n ticks of the started cloud; answers the dump after the last and shows its frame.
  async run(ticks = 1) {
    await api.ready;
    if (!scripted) await api.start([]);
    const values = { ...tickValues(), ...scripted.values };
    const m = await cloud.ask({ type: 'ticks', ticks, values, surface: scripted.surface,
                                frameRate: cloud.frameRateText(), scale: cloud.deviceScale(),
                                threads: scripted.threads, dumpAll: scripted.dumpAll, scripted: true });
    api.msPerTick = m.msPerTick;
    return m.dump;
  },
  async dump() {
    await api.ready;
    const m = await cloud.ask({ type: 'dump', dumpAll: scripted?.dumpAll ?? false, scripted: true });
    return m.dump;
  },
  resume() {
    scripted = null;
    cloud.resume();
  },
  iniText: () => savedText(),
  get wholeReads() { return wholeReadCount(); },
  msPerTick: null,
  target: null,
  maxThreads: null,  // the most threads a tick takes here (1 without cross-origin isolation)
};

// The module, once loaded: the option readers are its.
export function connectScripts(module) {
  core = module;
  api.target = core.StepTargetName();
}
