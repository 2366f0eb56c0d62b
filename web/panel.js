// The parameter panel: its four edits and two check boxes and the values they hold, the
// line for messages, and the panel as a window (closed by its ×, back by a double click
// on the cloud or by F2, moved by its title with a finger, a pen or the mouse, always
// kept inside the window). What an edit reads of a text and shows on leaving are the
// desktop edits' own rules, asked of the module (EditRules.cpp, bound in Bindings.cpp).
import { fromBytes, toBytes } from './bytes.js';

export const EditNames = ['KFaktor', 'rfaktor', 'Reibung', 'Points'];
const $ = (id) => document.getElementById(id);
const canvas = $('frame');
const edits = Object.fromEntries(EditNames.map((n) => [n, $(n)]));
const message = $('message');
let core = null;  // the module, once loaded

// ---- The values ------------------------------------------------------------------------

export const panelValues = () => ({
  KFaktor: toBytes(edits.KFaktor.value), rfaktor: toBytes(edits.rfaktor.value),
  Reibung: toBytes(edits.Reibung.value), Points: toBytes(edits.Points.value),
  Gitter: $('Gitter').checked, Unterdruk: $('Unterdruk').checked,
});
export const showValues = (v) => {
  for (const n of EditNames) edits[n].value = fromBytes(v[n]);
  $('Gitter').checked = v.Gitter;
  $('Unterdruk').checked = v.Unterdruk;
};
// What a tick reads of the panel, as the desktop frame reads its edits.
export const tickValues = () => {
  const v = Object.fromEntries(EditNames.map((n) => [n, core.EditValue(n, toBytes(edits[n].value))]));
  v.Gitter = $('Gitter').checked;
  return v;
};
// A script's --grid: the panel's "Gitter" ticked.
export const checkGitter = () => { $('Gitter').checked = true; };
// Whether the edit N has the focus (a user may be typing into it).
export const hasFocus = (n) => document.activeElement === edits[n];

export const say = (text) => { message.textContent = text; };
export const saying = () => message.textContent;

// ---- The edits -------------------------------------------------------------------------
// From the module's loading on, a change passes the edit's handler (Punkte keeps to its
// range, 1..MaxParticles) and leaving shows the value read in the edit's own form; each
// change of an edit or a check box is then stored (Store).

export function connectEdits(module, store) {
  core = module;
  for (const n of EditNames) {
    const edit = edits[n];
    edit.addEventListener('input', () => {
      const text = fromBytes(core.EditChanged(n, toBytes(edit.value)));
      if (text !== edit.value) edit.value = text;
      store();
    });
    edit.addEventListener('blur', () => {
      const text = fromBytes(core.EditLeft(n, toBytes(edit.value)));
      if (text !== edit.value) edit.value = text;
      store();
    });
  }
  $('Gitter').addEventListener('change', store);
  $('Unterdruk').addEventListener('change', store);
}

// ---- The panel as a window ---------------------------------------------------------------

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
// Brings the panel back, with the focus in its first edit when Focus is set.
export function showPanel(focus) {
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
