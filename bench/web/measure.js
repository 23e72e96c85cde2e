// Figures of the web version in headless Chromium, printed as one line of JSON: the bytes a
// first visit transfers at 2x and at 1x (from a server that compresses as a static host does),
// the time from a warm start (everything kept by the service worker) to the first drawn home
// screen, the CPU of the page's renderer and GPU processes on a still screen (the menu with its
// music, the same with the page's sound stopped, the home screen once its hint has stopped
// blinking), and the time the game's turns take on a running question on a 720 by 1280 canvas,
// the desktop window's size.
// Usage: node bench/web/measure.js SITE-TEST-FOLDER
import {createServer} from 'node:http';
import {readFileSync, readdirSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import path from 'node:path';
import {gzipSync} from 'node:zlib';
import {PHONE, Player, launch, makeProfile, removeProfile, sleep,
  untilKeptOffline} from '../../tests/web/harness.js';

const site = path.resolve(process.argv[2]);
const COMPRESSED = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest', '.ttf', '.fnt']);
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.ogg': 'audio/ogg', '.ttf': 'font/ttf', '.fnt': 'text/plain'};

// Counts the bytes sent, by kind of file.
function countingServer() {
  const sent = {};
  const server = createServer(async (request, response) => {
    let file = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (file.endsWith('/')) file += 'index.html';
    const extension = path.extname(file);
    let bytes;
    try {
      bytes = await readFile(path.join(site, path.normalize(file)));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {'Content-Type': TYPES[extension] || 'application/octet-stream',
      'Cache-Control': 'max-age=3600'};
    if (COMPRESSED.has(extension) && /gzip/.test(request.headers['accept-encoding'] || '')) {
      bytes = gzipSync(bytes, {level: 9});
      headers['Content-Encoding'] = 'gzip';
    }
    const kind = file.startsWith('/assets/') ? file.split('/')[2] : 'page and program';
    sent[kind] = (sent[kind] || 0) + bytes.length;
    response.writeHead(200, headers);
    response.end(bytes);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    server, sent, url: `http://127.0.0.1:${server.address().port}/`})));
}

const megabytes = (bytes) => Math.round(bytes / 10485.76) / 100;

async function firstVisit(screen, density) {
  const {server, sent, url} = await countingServer();
  const profile = await makeProfile();
  const browser = await launch(profile);
  const player = await Player.open(browser, url, screen);
  await player.started();
  await untilKeptOffline(player.page, density);
  await sleep(1000);
  await browser.close();
  server.close();
  const total = Object.values(sent).reduce((sum, bytes) => sum + bytes, 0);
  return {profile, megabytes: megabytes(total),
    byKind: Object.fromEntries(Object.entries(sent).map(([kind, bytes]) => [kind, megabytes(bytes)]))};
}

// Milliseconds from the navigation to the first turn that drew the started home screen.
async function warmStart(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({...PHONE, isMobile: true, hasTouch: true});
  await page.evaluateOnNewDocument(() => {
    let module;
    Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (value) => {
      module = value;
      module.postMainLoop = () => {
        if (window.pindoFirstHome || !module._pindo_state) return;
        const state = JSON.parse(module.UTF8ToString(module._pindo_state()));
        if (state && state.started && state.screen === 'home') window.pindoFirstHome = performance.now();
      };
    }});
  });
  await page.goto(url);
  await page.waitForFunction(() => window.pindoFirstHome, {timeout: 30000, polling: 20});
  const ms = await page.evaluate(() => window.pindoFirstHome);
  return {page, ms: Math.round(ms)};
}

// The processes of the browser that draw pages: its renderers and its GPU process.
function drawingProcesses(browserPid) {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const command = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      const drawing = command.includes('--type=renderer') || command.includes('--type=gpu-process');
      if (drawing && isDescendant(Number(entry), browserPid)) found.push(Number(entry));
    } catch {
      // The process ended meanwhile.
    }
  }
  return found;
}

function isDescendant(pid, ancestor) {
  for (let at = pid; at > 1;) {
    if (at === ancestor) return true;
    try {
      at = Number(/PPid:\s+(\d+)/.exec(readFileSync(`/proc/${at}/status`, 'utf8'))[1]);
    } catch {
      return false;
    }
  }
  return false;
}

function ticks(pids) {
  let sum = 0;
  for (const pid of pids) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      sum += Number(fields[11]) + Number(fields[12]);
    } catch {
      // Gone.
    }
  }
  return sum;
}

const CLOCK_TICKS = 100;

async function cpuPercent(browser, seconds) {
  const pids = drawingProcesses(browser.process().pid);
  const before = ticks(pids);
  await sleep(seconds * 1000);
  return Math.round(10000 * (ticks(pids) - before) / CLOCK_TICKS / seconds) / 100;
}

// Suspends or resumes the page's sound contexts: SDL's (open while cues play) and the music's.
function soundContexts(page, change) {
  return page.evaluate((method) => Promise.all([Module.SDL2 && Module.SDL2.audioContext,
    Module.pindoMusic && Module.pindoMusic.context()].filter(Boolean)
      .map((context) => context[method]())), change);
}

// The game's turns on a running question: the time each takes, in milliseconds, over 3 s.
async function questionFrames(browser, url) {
  const player = await Player.open(browser, url, {width: 360, height: 640, deviceScaleFactor: 2});
  await player.started();
  await player.openGame('button_0', 'Addition');
  await player.until((state) => state.questionTimed, 'a timed question');
  return player.page.evaluate(() => new Promise((resolve) => {
    const spans = [];
    let started = 0;
    Module.preMainLoop = () => {
      started = performance.now();
    };
    Module.postMainLoop = () => {
      if (started) spans.push(performance.now() - started);
    };
    setTimeout(() => {
      Module.preMainLoop = Module.postMainLoop = undefined;
      spans.sort((a, b) => a - b);
      resolve({frames: spans.length, medianMs: Math.round(spans[spans.length >> 1] * 1000) / 1000,
        meanMs: Math.round(spans.reduce((a, b) => a + b, 0) / spans.length * 1000) / 1000});
    }, 3000);
  }));
}

const programBytes = ['pindo-maths.js', 'pindo-maths.wasm'].map((file) =>
  gzipSync(readFileSync(path.join(site, file)), {level: 9}).length);

const high = await firstVisit(PHONE, '2x');
const low = await firstVisit({width: 390, height: 844, deviceScaleFactor: 1}, '1x');
await removeProfile(low.profile);

const {server, url} = await countingServer();
const browser = await launch(high.profile);
const starts = [];
let page;
for (let run = 0; run < 5; run++) {
  if (page) await page.close();
  ({page, ms: starts[run]} = await warmStart(browser, url));
}
starts.sort((a, b) => a - b);
const player = new Player(page);
await player.tap('menuButton');
await player.until((state) => state.screen === 'menu', 'the menu');
await sleep(2000);
const stillMenu = await cpuPercent(browser, 10);
await soundContexts(page, 'suspend');
await sleep(1000);
const stillMenuSoundStopped = await cpuPercent(browser, 10);
await soundContexts(page, 'resume');
await player.tap('menuBack');
await player.until((state) => state.screen === 'home', 'home');
// The hint blinks for its first 160 s on the home screen (HomeScreen::HINT_BLINK_*).
await sleep(170000);
const stillHome = await cpuPercent(browser, 10);
const question = await questionFrames(browser, url);
await browser.close();
server.close();
await removeProfile(high.profile);

console.log(JSON.stringify({
  firstVisitMB2x: high.megabytes, firstVisit2xByKind: high.byKind,
  firstVisitMB1x: low.megabytes, firstVisit1xByKind: low.byKind,
  programGzipMB: megabytes(programBytes[0] + programBytes[1]),
  programGzipBytes: {js: programBytes[0], wasm: programBytes[1]},
  warmStartToHomeMs: {median: starts[2], runs: starts},
  stillCpuPercent: {menu: stillMenu, menuSoundStopped: stillMenuSoundStopped,
    homeHintStopped: stillHome},
  runningQuestionTurn: question,
}));
