// The cloud: seeded, moved and drawn here, away from the page's thread, so that the page
// answers keys and clicks while a tick runs. Messages from cloud.js:
//   start {client: [w, h], windowHeight, points}  seeds a new cloud, answered with the
//                                                 most threads a tick can take here
//   (tick and ticks take `threads`: a tick runs on up to that many)
//   tick {values, surface: [w, h], frameRate, scale}
//                                                 one tick, answered with its frame
//   ticks {ticks, values, surface, frameRate, dumpAll}
//                                                 that many ticks, answered with the
//                                                 dump and the last tick's frame
//   dump {dumpAll}                                the dump of the cloud as it stands
// A message with `scripted` set comes from the page's script object and its answer
// carries the flag back.
'use strict';

// On a page isolated across origins the module with threads, else the one without.
// When the module with threads cannot start (no memory for it, say), the one without.
let threaded = self.crossOriginIsolated === true && typeof SharedArrayBuffer === 'function';
const single = () => {
  threaded = false;
  importScripts('molekuele.js');
  return createMolekuele();
};
const ready = threaded
  ? (() => {
      try {
        importScripts('molekuele-mt.js');
        return createMolekuele({ mainScriptUrlOrBlob: 'molekuele-mt.js' }).catch(single);
      } catch {
        return single();
      }
    })()
  : single();
// The module's memory as bytes; with threads it may have grown on another thread.
const heap = () => (core.wasmMemory && core.HEAPU8.buffer !== core.wasmMemory.buffer
  ? new Uint8Array(core.wasmMemory.buffer) : core.HEAPU8);
let core = null;
let points = 40;  // the count of the last tick: the dump's length

// The frame-rate text as the desktop draws it (FrameTextLook: "FPS: n" in green, 16
// pixels of DejaVu Sans), on its white cell at the top left. Rendered by
// the browser, handed to the frame as pixels so that the dots cover it as they do there.
let textRate = null;
let textScale = 1;
const textCanvas = new OffscreenCanvas(1, 1);
// At Scale device pixels per surface pixel the text is rendered at that resolution.
function setFrameText(rate, scale) {
  if (rate === textRate && scale === textScale) return;
  textRate = rate;
  textScale = scale;
  const look = core.FrameTextLook();
  const text = `${look.Prefix}${rate}`;
  const font = `${look.Pixels * scale}px "DejaVu Sans", sans-serif`;
  let g = textCanvas.getContext('2d');
  g.font = font;
  const m = g.measureText(text);
  const width = Math.ceil(m.width);
  const ascent = Math.ceil(m.fontBoundingBoxAscent ?? 15 * scale);
  const height = ascent + Math.ceil(m.fontBoundingBoxDescent ?? 4 * scale);
  textCanvas.width = width;
  textCanvas.height = height;
  g = textCanvas.getContext('2d');
  g.fillStyle = look.Ground;
  g.fillRect(0, 0, width, height);
  g.font = font;
  g.fillStyle = look.Color;
  g.fillText(text, 0, ascent);
  const pixels = g.getImageData(0, 0, width, height).data;
  const at = core.TextBuffer(width, height);
  heap().set(pixels, at);
}

// The frame of the surface; at a scale above 1 with its text corner at the device's
// resolution apart (`cell`), which the page draws over the frame it scaled up.
function frame(surface, gitter, frameRate, scale = 1) {
  const [w, h] = surface;
  setFrameText(frameRate, scale);
  const at = core.DrawFrame(w, h, gitter, scale);
  const pixels = heap().slice(at, at + w * h * 4).buffer;
  const f = { width: w, height: h, pixels, scale, cell: null };
  if (scale > 1) {
    const c = core.TextCell(w, h, scale);
    const [cw, ch] = [textCanvas.width, textCanvas.height];
    f.cell = { width: cw, height: ch, pixels: heap().slice(c, c + cw * ch * 4).buffer };
  }
  return f;
}
const moved = (f) => (f.cell ? [f.pixels, f.cell.pixels] : [f.pixels]);

function step(v, surface, threads) {
  points = Math.min(v.Points, core.MaxParticles);
  core.Tick(v.rfaktor, v.KFaktor, v.Reibung, v.Points, surface[0], surface[1], threads ?? 1);
}

const dumpOf = (all) => core.Dump(all ? core.MaxParticles : points);

onmessage = async (e) => {
  const m = e.data;
  try {
    core ??= await ready;
    switch (m.type) {
      case 'start':
        points = m.points;
        core.StartCloud(m.client[0], m.client[1], m.windowHeight, m.points);
        postMessage({ type: 'started', scripted: m.scripted, maxThreads: core.MaxThreads() });
        break;
      case 'tick': {
        const t0 = performance.now();
        step(m.values, m.surface, m.threads);
        const f = frame(m.surface, m.values.Gitter, m.frameRate, m.scale);
        postMessage({ type: 'frame', ...f, ms: performance.now() - t0 }, moved(f));
        break;
      }
      case 'ticks': {
        const t0 = performance.now();
        for (let t = 0; t < m.ticks; ++t) step(m.values, m.surface, m.threads);
        const msPerTick = m.ticks > 0 ? (performance.now() - t0) / m.ticks : 0;
        const f = frame(m.surface, m.values.Gitter, m.frameRate, m.scale);
        postMessage({ type: 'ticks', scripted: true, dump: dumpOf(m.dumpAll), msPerTick, frame: f }, moved(f));
        break;
      }
      case 'dump':
        postMessage({ type: 'dump', scripted: true, dump: dumpOf(m.dumpAll) });
        break;
      default:
        throw new Error(`unknown message ${m.type}`);
    }
  } catch (err) {
    postMessage({ type: 'error', scripted: m.scripted, message: String(err?.message ?? err) });
  }
};
