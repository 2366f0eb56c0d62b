// The page's start: loads the module (molekuele.js, Bindings.cpp), then wires the panel
// (panel.js), the stored values (storage.js), the cloud and its frames (cloud.js) and the
// object for scripts (scripting.js); and the end, which "Ende" and a character typed on
// the cloud bring.
import * as cloud from './cloud.js';
import { connectEdits, say, showPanel, showValues, tickValues } from './panel.js';
import { api, connectScripts } from './scripting.js';
import { restore, store } from './storage.js';

const $ = (id) => document.getElementById(id);
const canvas = $('frame');

// ---- The end: "Ende" asks first; a character typed on the cloud ends at once, as in the
// desktop's main window. F2 (a key that types no character) brings the closed panel back.
function end() {
  if (cloud.isEnded()) return;
  store();
  cloud.stop();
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

window.molekuele = api;

api.ready = (async () => {
  const core = await createMolekuele();
  connectScripts(core);
  connectEdits(core, store);
  showValues(core.DesignedValues());
  restore(core);
  cloud.fitCanvas();
  addEventListener('resize', cloud.fitCanvas);
  cloud.showWorking(true);
  cloud.startWorker({ client: cloud.surfaceSize(), windowHeight: innerHeight, points: tickValues().Points },
                    (m) => { api.maxThreads = m.maxThreads; cloud.schedule(); });
})();
api.ready.catch((e) => say(`Die Seite kann nicht starten: ${e.message}`));

// Offline after the first visit, and installable (sw.js).
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js').catch(() => { /* the page runs without it */ });
