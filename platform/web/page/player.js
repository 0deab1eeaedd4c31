// The page side of a game compiled to WebAssembly. Fetches the movie file the launcher carries,
// hands it to the program (which reads it with the same reader as the Qt player), decodes its
// sounds with the browser's own MP3 decoder, shows the first frame under "Click to start" (a page
// may only start sound after a click), then runs the game at every animation frame: the program
// decides when a frame is due, this page copies the picture into the canvas and feeds the audio
// worklet. Pointer and keys go to the program in stage pixels; losing the focus pauses.
//
// Scripted runs (the browser test) add ?manual&seed=N: the random source is seeded, and instead of
// the animation frames the test runs steps and frames through window.game.
'use strict';

const kSampleRate = 44100;
const kSoundLead = 0.1;  // seconds of sound mixed ahead of the audio clock

const params = new URLSearchParams(location.search);
const canvas = document.getElementById('stage');
const screenBox = document.getElementById('screen');
const startButton = document.getElementById('start');
const pausedNotice = document.getElementById('paused');
const messageBox = document.getElementById('message');
const context2d = canvas.getContext('2d', {alpha: false});

const game = window.game = {
  state: 'loading',   // loading, ready (first frame shown), running, failed
  firstFrameMs: null, // time from the start of navigation to the first frame in the canvas
  manual: params.has('manual'),
  step: (count) => { Module._web_step(count); },
  frames: (count) => { Module._web_frames(count); present(); },
};

let audio = null;   // {context, node, sent}
let running = false;
let dragging = false;

function fail(text) {
  game.state = 'failed';
  game.error = text;
  messageBox.textContent = text;
  messageBox.hidden = false;
  startButton.hidden = true;
}

function present() {
  const width = Module._web_picture_width(), height = Module._web_picture_height();
  if (!width || !height) return;
  const bytes = new Uint8ClampedArray(Module.HEAPU8.buffer, Module._web_picture(), width * height * 4);
  context2d.putImageData(new ImageData(bytes, width, height), 0, 0);
}

async function decodeSounds() {
  const decoder = new OfflineAudioContext(2, 1, kSampleRate);
  const jobs = [];
  for (let i = 0; i < Module._web_sound_count(); ++i) {
    const pointer = Module._web_sound_data(i), size = Module._web_sound_size(i);
    const mp3 = Module.HEAPU8.slice(pointer, pointer + size);
    jobs.push(decoder.decodeAudioData(mp3.buffer).then((buffer) => {
      const frames = buffer.length;
      const left = Module._malloc(frames * 4);
      const right = buffer.numberOfChannels > 1 ? Module._malloc(frames * 4) : 0;
      Module.HEAPF32.set(buffer.getChannelData(0), left >> 2);
      if (right) Module.HEAPF32.set(buffer.getChannelData(1), right >> 2);
      Module._web_sound_decoded(i, left, right, frames);
      Module._free(left);
      if (right) Module._free(right);
    }, (error) => {
      Module.ccall('web_sound_failed', null, ['number', 'string'], [i, String(error)]);
    }));
  }
  await Promise.all(jobs);
}

async function load() {
  const response = await fetch(document.body.dataset.movie);
  if (!response.ok) return fail(`The movie ${document.body.dataset.movie} could not be loaded (${response.status}).`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  const pointer = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, pointer);
  const unreadable = Module._web_read_movie(pointer, bytes.length);
  Module._free(pointer);
  if (unreadable) return fail(Module.UTF8ToString(Module._web_error()));
  screenBox.style.background = '#' + Module._web_background().toString(16).padStart(6, '0');
  await decodeSounds();
  const seed = params.get('seed');
  if (Module._web_start(seed !== null ? 1 : 0, Number(seed || 0))) return fail(Module.UTF8ToString(Module._web_error()));
  present();
  game.firstFrameMs = performance.now();
  game.state = 'ready';
  startButton.textContent = 'Click to start';
  startButton.disabled = false;
}

async function startSound() {
  try {
    const context = new AudioContext({sampleRate: kSampleRate});
    await context.audioWorklet.addModule('../sound-worklet.js');
    const node = new AudioWorkletNode(context, 'mixer-stream', {numberOfInputs: 0, outputChannelCount: [2]});
    node.connect(context.destination);
    audio = {context, node, sent: 0};
  } catch (error) {
    console.warn('no sound:', error);  // the game plays silently
  }
}

// Mixes what the audio clock needs next; nothing while paused, so the game's sounds pause too.
function feedSound() {
  if (!audio || Module._web_paused()) return;
  const now = Math.round(audio.context.currentTime * kSampleRate);
  if (audio.sent < now) audio.sent = now;  // after a pause or a stall, sound goes on from now
  const due = now + Math.round(kSoundLead * kSampleRate) - audio.sent;
  if (due <= 0) return;
  const pointer = Module._web_mix(due) >> 2;
  const block = Module.HEAPF32.slice(pointer, pointer + due * 2);
  audio.node.port.postMessage(block, [block.buffer]);
  audio.sent += due;
}

function animationFrame(now) {
  if (Module._web_animation_frame(now)) present();
  feedSound();
  requestAnimationFrame(animationFrame);
}

function setFocused(focused) {
  if (!running) return;
  Module._web_focus(focused ? 1 : 0);
  pausedNotice.hidden = !Module._web_paused();
}

async function start() {
  if (game.state !== 'ready') return;
  startButton.hidden = true;
  game.state = 'running';
  running = true;
  if (!game.manual) {
    await startSound();
    requestAnimationFrame(animationFrame);
  }
  setFocused(document.hasFocus() && document.visibilityState === 'visible');
}

// Pointer positions in stage pixels: the canvas holds the stage at one stage pixel per canvas
// pixel, whatever size it is shown at (fullscreen enlarges it).
function stagePoint(event) {
  const box = canvas.getBoundingClientRect();
  return [(event.clientX - box.left) * canvas.width / box.width,
          (event.clientY - box.top) * canvas.height / box.height];
}

function inside(event) {
  const box = canvas.getBoundingClientRect();
  return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
}

// Like the player window: moves over the stage, and anywhere while a button pressed on it is held;
// presses on the stage, and the releases of a press made there.
canvas.addEventListener('mousedown', (event) => {
  if (!running) return;
  dragging = true;
  Module._web_pointer(1, ...stagePoint(event), event.button);
});
window.addEventListener('mousemove', (event) => {
  if (running && (dragging || inside(event))) Module._web_pointer(0, ...stagePoint(event), 0);
});
window.addEventListener('mouseup', (event) => {
  if (!running || !dragging) return;
  if (event.buttons === 0) dragging = false;
  Module._web_pointer(2, ...stagePoint(event), event.button);
});
canvas.addEventListener('contextmenu', (event) => event.preventDefault());

function onKey(event, down) {
  if (!running) return;
  const taken = Module.ccall('web_key', 'number', ['number', 'string', 'number'], [down, event.key, event.location]);
  // The browser keeps its own shortcuts (function keys, Ctrl, Alt, Meta); other keys stay in the game.
  if (taken && !event.ctrlKey && !event.altKey && !event.metaKey && !/^F\d/.test(event.key)) event.preventDefault();
}
window.addEventListener('keydown', (event) => onKey(event, 1));
window.addEventListener('keyup', (event) => onKey(event, 0));

window.addEventListener('blur', () => setFocused(false));
window.addEventListener('focus', () => setFocused(true));
document.addEventListener('visibilitychange', () => setFocused(document.visibilityState === 'visible' && document.hasFocus()));

startButton.addEventListener('click', start);

// Fullscreen: the logical screen at the largest whole zoom that fits, centred on black.
document.getElementById('fullscreen').addEventListener('click', () => screenBox.requestFullscreen());
document.addEventListener('fullscreenchange', () => {
  if (document.fullscreenElement !== screenBox) {
    canvas.style.width = canvas.style.height = '';
    return;
  }
  const zoom = Math.max(1, Module._web_zoom());
  const logicalWidth = canvas.width / zoom, logicalHeight = canvas.height / zoom;
  const fit = Math.max(1, Math.floor(Math.min(innerWidth / logicalWidth, innerHeight / logicalHeight)));
  canvas.style.width = `${logicalWidth * fit}px`;
  canvas.style.height = `${logicalHeight * fit}px`;
});

var Module = {
  onRuntimeInitialized: () => load().catch((error) => fail(`The game could not be started: ${error}`)),
  printErr: (text) => console.warn(text),
};
