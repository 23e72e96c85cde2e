// The browser tests' harness: a static server for the test build of the page on this machine's
// loopback address, headless Chromium (the system's, drawing through SwiftShader) driven by
// puppeteer-core, and a player that finds the game's controls by name through the test build's
// "tree" and "state", as the driver tests do, and touches them as a finger would.
import {createServer} from 'node:http';
import {after, before} from 'node:test';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const SITE = process.env.PINDO_WEB_SITE;
export const SCREENSHOTS = process.env.PINDO_WEB_SCREENSHOTS;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.ttf': 'font/ttf',
  '.fnt': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `folder` on 127.0.0.1 at a free port; `requests` lists every path asked for.
export async function serve(folder = SITE) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = decodeURIComponent(url.pathname);
    if (file.endsWith('/')) file += 'index.html';
    requests.push(file);
    const full = path.join(folder, path.normalize(file));
    if (!full.startsWith(path.resolve(folder))) {
      response.writeHead(403).end();
      return;
    }
    try {
      const bytes = await readFile(full);
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(full)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(bytes);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// A browser profile of its own, kept across launches until removed: the store lives there.
export async function makeProfile() {
  return mkdtemp(path.join(tmpdir(), 'pindo-web-'));
}

export async function removeProfile(folder) {
  await rm(folder, {recursive: true, force: true});
}

export function launch(profile) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox',
      '--no-first-run',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-background-timer-throttling',
    ],
  });
}

// A server of the site, a browser profile and a browser on it for every test of the calling file:
// started before its first test and closed after its last. The fields are there once started.
export function useBrowser() {
  const session = {};
  before(async () => {
    session.server = await serve();
    session.profile = await makeProfile();
    session.browser = await launch(session.profile);
  });
  after(async () => {
    await session.browser.close();
    await session.server.close();
    await removeProfile(session.profile);
  });
  return session;
}

export const PHONE = {width: 390, height: 844, deviceScaleFactor: 3};
export const TABLET = {width: 820, height: 1180, deviceScaleFactor: 2};

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until the service worker keeps every file the page fetched for `density`, so that the
// game can start with no network.
export async function untilKeptOffline(page, density) {
  await page.waitForFunction(async (folder) => {
    const registration = await navigator.serviceWorker.ready;
    const name = (await caches.keys()).find((cache) => cache.startsWith('pindo-maths-'));
    if (!registration.active || !name) return false;
    const cache = await caches.open(name);
    const files = await (await fetch('assets/files.json')).json();
    const wanted = files.common.concat(files[folder]).map((file) => 'assets/' + file);
    const kept = await Promise.all(wanted.map((url) => cache.match(url)));
    return kept.every(Boolean);
  }, {timeout: 30000, polling: 300}, density);
}

// The shown object named `name` at or under `node`, depth first, or null.
export function findNamed(node, name) {
  if (!node || !node.visible) return null;
  if (node.name === name) return node;
  for (const child of node.children || []) {
    const found = findNamed(child, name);
    if (found) return found;
  }
  return null;
}

// Whether `text` is shown at or under `node`.
export function showsText(node, text) {
  if (!node || !node.visible) return false;
  if (node.text === text) return true;
  return (node.children || []).some((child) => showsText(child, text));
}

// The game in one tab, seen through the test build's window into it.
export class Player {
  constructor(page) {
    this.page = page;
  }

  // A new tab on the game; the tabs of earlier players close first, since one tab at a time
  // holds the store.
  static async open(browser, url, screen = PHONE) {
    for (const earlier of await browser.pages()) {
      if (earlier.url().startsWith(url)) await earlier.close();
    }
    const page = await browser.newPage();
    await page.setViewport({...screen, isMobile: true, hasTouch: true});
    const player = new Player(page);
    page.on('pageerror', (error) => console.error('page error:', error.message));
    await page.goto(url);
    return player;
  }

  async answer(name) {
    return this.page.evaluate((call) => {
      const pointer = window.Module && Module.pindoReady && Module['_' + call]();
      return pointer ? JSON.parse(Module.UTF8ToString(pointer)) : null;
    }, name);
  }

  state() {
    return this.answer('pindo_state');
  }

  async tree() {
    const answer = await this.answer('pindo_tree');
    return answer ? answer.tree : null;
  }

  // The stage's width and height.
  async stage() {
    return (await this.answer('pindo_tree')).stage;
  }

  // Polls `check` (given the state) until it holds, for `ms` at most.
  async until(check, what, ms = 20000) {
    const end = Date.now() + ms;
    let last = null;
    while (Date.now() < end) {
      last = await this.state();
      if (last && check(last)) return last;
      await sleep(50);
    }
    throw new Error(`waited ${ms} ms for ${what}; the state was ${JSON.stringify(last && {
      screen: last.screen, started: last.started, questionTimed: last.questionTimed})}`);
  }

  async untilShown(name, ms = 10000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      const node = findNamed(await this.tree(), name);
      if (node) return node;
      await sleep(50);
    }
    throw new Error(`"${name}" was not shown within ${ms} ms`);
  }

  started() {
    return this.until((state) => state.started && state.screen === 'home', 'the home screen');
  }

  // A point of the stage in the page's CSS pixels: the stage is half the picture's pixels, and
  // the picture is scaled into the canvas between bars.
  async toPage(stageX, stageY) {
    const [stageWidth, stageHeight] = await this.stage();
    const canvas = await this.page.evaluate(() => {
      const element = document.getElementById('canvas');
      const box = element.getBoundingClientRect();
      return {left: box.left, top: box.top, cssWidth: box.width, cssHeight: box.height,
        width: element.width, height: element.height};
    });
    const pictureWidth = stageWidth * 2;
    const pictureHeight = stageHeight * 2;
    const scale = Math.min(canvas.width / pictureWidth, canvas.height / pictureHeight);
    const offsetX = (canvas.width - pictureWidth * scale) / 2;
    const offsetY = (canvas.height - pictureHeight * scale) / 2;
    const ratio = canvas.width / canvas.cssWidth;
    return {
      x: canvas.left + (offsetX + stageX * 2 * scale) / ratio,
      y: canvas.top + (offsetY + stageY * 2 * scale) / ratio,
    };
  }

  async centreOf(name) {
    const node = await this.untilShown(name);
    const [x, y, width, height] = node.bounds;
    return this.toPage(x + width / 2, y + height / 2);
  }

  // A finger on the object named `name`, lifted where it went down.
  async tap(name) {
    const at = await this.centreOf(name);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // A finger drawn across the page from one stage point to another in `ms`.
  async swipe(from, to, ms = 300) {
    const start = await this.toPage(from[0], from[1]);
    const end = await this.toPage(to[0], to[1]);
    const steps = 10;
    await this.page.touchscreen.touchStart(start.x, start.y);
    for (let i = 1; i <= steps; i++) {
      await sleep(ms / steps);
      await this.page.touchscreen.touchMove(start.x + (end.x - start.x) * i / steps,
          start.y + (end.y - start.y) * i / steps);
    }
    await this.page.touchscreen.touchEnd();
  }

  // Waits until every store write the game made is in the browser's storage.
  async untilStoreKept() {
    await this.page.waitForFunction(() => Module.pindoStore.requested > 0 &&
      Module.pindoStore.kept === Module.pindoStore.requested, {timeout: 10000});
  }

  // From the home screen: a swipe to the tiles, the tile, the intro's play button.
  async openGame(tile, subject) {
    await sleep(500);
    const [width, height] = await this.stage();
    await this.swipe([width * 0.8, height * 0.6], [width * 0.1, height * 0.6]);
    await this.untilShown(tile);
    await sleep(800);
    await this.tap(tile);
    const intro = await this.until((state) => state.screen === 'intro', 'the intro');
    if (intro.subject !== subject) throw new Error(`the intro of ${intro.subject}`);
    // The intro slides in: the button is touched where it comes to rest.
    await sleep(800);
    await this.tap('playButton');
  }

  async questionText() {
    const label = await this.untilShown('questionLabel');
    return label.text;
  }
}

// "12 + 7", "9 - 4 - 1", "6 x 7", "42 / 6", "10% of 40" worked out as a child would.
export function answerTo(sum) {
  const words = sum.split(/\s+/);
  let result = 0;
  let sign = '+';
  for (const word of words) {
    if (['+', '-', 'x', '/'].includes(word)) {
      sign = word;
    } else if (word.endsWith('%')) {
      result = parseFloat(word);
      sign = '%';
    } else if (word !== 'of') {
      const value = parseFloat(word);
      if (sign === '+') result += value;
      if (sign === '-') result -= value;
      if (sign === 'x') result *= value;
      if (sign === '/') result /= value;
      if (sign === '%') result = result * value / 100;
    }
  }
  return String(Number(result.toPrecision(10)));
}

// The number of distinct colours in a PNG screenshot, counted in the page itself.
export async function coloursIn(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) {
      colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
    return colours.size;
  }, Buffer.from(png).toString('base64'));
}
