// The page's life is the game's: hidden, it pauses everything as a lost focus does, and back in
// sight the game goes on with a fresh question; sound waits for the first touch; a second finger
// is no second tap.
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

// Headless Chromium lets sound start without a touch: here a sound context the page makes
// before the first touch is held from its start, as a phone's browser holds it.
async function openHeld(browser, url) {
  const player = await Player.open(browser, url);
  await player.page.evaluateOnNewDocument(() => {
    let touched = false;
    window.addEventListener('touchend', () => {
      touched = true;
    }, true);
    const Unheld = window.AudioContext;
    window.AudioContext = class extends Unheld {
      constructor(...options) {
        super(...options);
        if (!touched) this.suspend();
      }
    };
  });
  await player.page.reload();
  await player.started();
  return player;
}

const musicPlaying = (page) => page.evaluate(() => Module.pindoMusic.playing());

test('held sound, and the music asked for before it, start at the first touch', async () => {
  const player = await openHeld(session.browser, session.server.url);
  await player.page.waitForFunction(() => Module.pindoMusic.playing().length === 1,
      {timeout: 10000});
  const contexts = () => player.page.evaluate(() => [Module.pindoMusic.context(),
    Module.SDL2 && Module.SDL2.audioContext].filter(Boolean).map((context) => context.state));
  await sleep(300);
  assert.deepEqual([...new Set(await contexts())], ['suspended']);
  const {x, y} = await player.toPage(20, 20);
  await player.page.touchscreen.tap(x, y);
  await player.page.waitForFunction(() => Module.pindoMusic.context().state === 'running' &&
      (!Module.SDL2.audioContext || Module.SDL2.audioContext.state === 'running'),
  {timeout: 5000});
  assert.deepEqual(await musicPlaying(player.page), ['/assets/sounds/retro_game_music.ogg']);
  await player.page.close();
});

// SDL's browser audio runs the program's mixer on the main thread for every buffer: the music
// plays outside it, so that SDL's device closes while only music plays.
test('the menu music plays through the page, SDL\'s audio closes, and hidden it stops', async () => {
  const player = await Player.open(session.browser, session.server.url);
  await player.started();
  await player.page.waitForFunction(() => Module.pindoMusic.playing().length === 1 &&
      Module.pindoMusic.context().state === 'running' && Module.SDL2.audio === undefined,
  {timeout: 15000});
  const music = await musicPlaying(player.page);
  await setHidden(player.page, true);
  await player.page.waitForFunction(() => Module.pindoMusic.playing().length === 0,
      {timeout: 5000});
  await setHidden(player.page, false);
  await player.page.waitForFunction(() => Module.pindoMusic.playing().length === 1,
      {timeout: 5000});
  assert.deepEqual(await musicPlaying(player.page), music);
  assert.equal(await player.page.evaluate(() => Module.SDL2.audio), undefined);
  await player.page.close();
});

test('where WebAudio cannot decode the music, it plays through SDL\'s audio', async () => {
  const player = await Player.open(session.browser, session.server.url);
  await player.page.evaluateOnNewDocument(() => {
    const decodes = HTMLMediaElement.prototype.canPlayType;
    HTMLMediaElement.prototype.canPlayType = function (type) {
      return type.includes('vorbis') ? '' : decodes.call(this, type);
    };
  });
  await player.page.reload();
  await player.started();
  // Longer than SDL's spell of silence: its device stays open for the music.
  await sleep(4000);
  assert.equal(await player.page.evaluate(() => Module.SDL2.audio !== undefined), true);
  assert.deepEqual(await musicPlaying(player.page), []);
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
