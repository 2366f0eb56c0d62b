// The cloud and its frames: the worker that moves and draws the cloud (worker.js), the
// canvas that shows each frame at the window's size, the timer of the ticks, the frame
// rate, the sign of work while a tick runs long, and the messages a script waits for.
// The next tick starts when the frame is shown and at least Interval ms after the one
// before, as the desktop's timer does.
import { say, tickValues } from './panel.js';

const Interval = 50;  // ms from the start of one tick to the next, at the least
const canvas = document.getElementById('frame');
const context = canvas.getContext('2d');

let worker = null;
let ended = false;
let held = false;     // a script holds the cloud (molekuele.start) until resume
let busy = false;     // a tick is out at the worker
let lastStart = -Infinity;
let timer = null;
let ticksInSecond = 0;
let rateClock = performance.now();
let frameRate = '0';  // as the frame shows it
// A rate below one frame a second keeps its first digit: "0.3", not "0".
export const rateText = (rate) => (rate >= 0.95 ? String(Math.round(rate)) : String(Number(rate.toPrecision(1))));
let shown = 0;
const replies = [];   // what waits for the worker's next answers, in order

export const framesShown = () => shown;
export const frameRateText = () => frameRate;
export const isEnded = () => ended;

// ---- The canvas ----------------------------------------------------------------------
// The canvas takes the window's size: the simulation's surface in the page's pixels, its
// backing store in device pixels, a whole number of them to a surface pixel so that the
// dots stay squares of whole pixels (the frame's text and its dots are drawn at that
// resolution, the rest scaled up without smoothing). The last frame stays on it until
// the next one.
let surface = [0, 0];
let scale = 1;
export const surfaceSize = () => [...surface];
export const deviceScale = () => scale;
let lastFrame = null;
const small = document.createElement('canvas');
export function fitCanvas() {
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

// ---- The ticks -------------------------------------------------------------------------

function countTick() {
  ++ticksInSecond;
  const now = performance.now();
  if (now - rateClock >= 1000) {
    frameRate = rateText((ticksInSecond * 1000) / (now - rateClock));
    ticksInSecond = 0;
    rateClock = now;
  }
}

export function schedule() {
  if (ended || held || busy || timer !== null) return;
  timer = setTimeout(tick, Math.max(0, lastStart + Interval - performance.now()));
}

// A sign of work while the cloud's first frame is out, and while a tick runs long.
const working = document.getElementById('working');
let workingTimer = null;
export function showWorking(on) {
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
export function ask(message) {
  return new Promise((resolve, reject) => {
    if (!worker) throw new Error('die Wolke ist beendet');
    replies.push({ resolve, reject });
    worker.postMessage(message);
  });
}

// Starts the worker on a cloud seeded with Options; OnStarted(m) gets its first answer.
export function startWorker(options, onStarted) {
  worker = new Worker('worker.js');
  worker.onmessage = onWorkerMessage;
  worker.onerror = (e) => say(`Fehler in der Wolke: ${e.message}`);
  worker.postMessage({ type: 'start', ...options });
  replies.push({ resolve: onStarted, reject: () => {} });
}

// A script takes the cloud: no tick by the timer until resume.
export function hold() {
  held = true;
  clearTimeout(timer);
  timer = null;
}
// The cloud a script started is seeded: no tick of the timer is out any more.
export function started() {
  busy = false;
}
export function resume() {
  held = false;
  schedule();
}

// Ends the cloud for good.
export function stop() {
  ended = true;
  if (worker) worker.terminate();
  worker = null;
  showWorking(false);
  // What a script still waits for will not come.
  for (const r of replies.splice(0)) r.reject(new Error('die Wolke ist beendet'));
}
