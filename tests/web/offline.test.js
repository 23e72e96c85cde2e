// Installable and offline: after a first visit the service worker starts the game with no
// network, having fetched only the one picture folder the screen needs.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {PHONE, Player, TABLET, untilKeptOffline, useBrowser} from './harness.js';

const session = useBrowser();

test('the page names its manifest and the mascot icons phones ask for', async () => {
  const page = await session.browser.newPage();
  await page.goto(session.server.url + 'manifest.webmanifest');
  const manifest = JSON.parse(await page.evaluate(() => document.body.innerText));
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.equal(manifest.background_color, '#5BC0EB');
  const sizes = manifest.icons.map((icon) => icon.sizes);
  assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
  for (const icon of manifest.icons) {
    const response = await page.goto(session.server.url + icon.src);
    assert.equal(response.status(), 200, icon.src);
  }
  await page.close();
});

test('each screen fetches one picture folder, by its pixel ratio', async () => {
  for (const [screen, wanted, unwanted] of [[PHONE, '2x', '1x'],
    [{...TABLET, deviceScaleFactor: 1}, '1x', '2x']]) {
    session.server.requests.length = 0;
    const player = await Player.open(session.browser, session.server.url, screen);
    await player.started();
    // The service worker keeps what the page fetched: once it has, no request of this screen's
    // is still on its way to reach the next screen's list.
    await untilKeptOffline(player.page, wanted);
    const assets = session.server.requests.filter((file) => file.startsWith('/assets/'));
    assert.ok(assets.some((file) => file.startsWith(`/assets/${wanted}/`)), `${wanted} in ${assets}`);
    assert.ok(!assets.some((file) => file.startsWith(`/assets/${unwanted}/`)),
        `${unwanted} in ${assets}`);
    await player.page.close();
  }
});

test('after a first visit the game starts with no network', async () => {
  const first = await Player.open(session.browser, session.server.url);
  await first.started();
  await untilKeptOffline(first.page, '2x');
  await first.page.close();

  const page = await session.browser.newPage();
  await page.setViewport({...PHONE, isMobile: true, hasTouch: true});
  await page.setOfflineMode(true);
  const served = session.server.requests.length;
  await page.goto(session.server.url);
  const player = new Player(page);
  await player.started();
  assert.equal(session.server.requests.length, served, 'nothing reached the server');
  await page.close();
});

test('a browser without WebAssembly is told so', async () => {
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    delete window.WebAssembly;
  });
  await page.goto(session.server.url);
  await page.waitForSelector('#message:not([hidden])');
  const message = await page.$eval('#message', (element) => element.textContent);
  assert.match(message, /no WebAssembly/);
  await page.close();
});
