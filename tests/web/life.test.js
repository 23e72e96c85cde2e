// The page's life is the game's: hidden, it pauses everything as a lost focus does, and back in
// sight the game goes on with a fresh question; a second finger is no second tap.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {Player, sleep, useBrowser} from './harness.js';

const session = useBrowser();

// The page goes out of sight (another app in front) or back, as the browser tells a page.
function setHidden(page, hidden) {
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hide});
    Object.defineProperty(document, 'visibilityState', {configurable: true,
      get: () => (hide ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page pauses the question\'s timer and costs no life', async () => {
  const player = await Player.open(session.browser, session.server.url);
  await player.started();
  await player.openGame('button_0', 'Addition');
  await player.until((state) => state.questionTimed, 'a timed question');
  await setHidden(player.page, true);
  const paused = await player.until((state) => !state.questionTimed, 'the timer to stop');
  // Longer than any question's time: a running timer would have cost a life.
  await sleep(11000);
  const later = await player.state();
  assert.equal(later.questionTimed, false);
  assert.equal(later.lives, paused.lives);
  assert.equal(later.lives, 3);
  await setHidden(player.page, false);
  const resumed = await player.until((state) => state.questionTimed, 'a fresh question');
  assert.equal(resumed.lives, 3);
  await player.page.close();
});

// Headless Chromium lets sound start without a touch, so the sound is held as a phone's
// browser holds it until the first touch.
test('held sound starts at the first touch', async () => {
  const player = await Player.open(session.browser, session.server.url);
  await player.started();
  await player.page.evaluate(() => Module.SDL2.audioContext.suspend());
  await sleep(300);
  assert.equal(await player.page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
  const {x, y} = await player.toPage(20, 20);
  await player.page.touchscreen.tap(x, y);
  await player.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running',
      {timeout: 5000});
  await player.page.close();
});

test('a second finger on the glass is not a second tap', async () => {
  const player = await Player.open(session.browser, session.server.url);
  await player.started();
  const menu = await player.centreOf('menuButton');
  const client = await player.page.target().createCDPSession();
  const touch = (type, points) => client.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  // A finger rests on the sky; a second one taps the menu button and lifts.
  await touch('touchStart', [{x: 20, y: 700, id: 1}]);
  await touch('touchStart', [{x: 20, y: 700, id: 1}, {x: menu.x, y: menu.y, id: 2}]);
  await touch('touchEnd', [{x: 20, y: 700, id: 1}]);
  await touch('touchEnd', []);
  await sleep(600);
  assert.equal((await player.state()).screen, 'home', 'the menu stays closed');
  // One finger alone opens it.
  await player.tap('menuButton');
  await player.until((state) => state.screen === 'menu', 'the menu');
  await player.page.close();
});
