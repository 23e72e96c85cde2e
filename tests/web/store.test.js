// Progress is kept as safely as on the desktop: what the page says is in the browser's storage
// survives the browser being killed, and a second tab on the same store is refused.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {Player, answerTo, launch, makeProfile, removeProfile, serve} from './harness.js';

let server;

before(async () => {
  server = await serve();
});

after(async () => {
  await server.close();
});

test('a killed browser keeps every write the page reported kept', async () => {
  const profile = await makeProfile();
  try {
    let browser = await launch(profile);
    const player = await Player.open(browser, server.url);
    await player.started();
    await player.openGame('button_1', 'Subtraction');
    await player.until((state) => state.questionTimed, 'a timed question');
    const sum = await player.questionText();
    for (const key of answerTo(sum)) await player.tap('key_' + key);
    const scored = await player.until(
        (state) => state.document.gameData.Subtraction.scoreData.roundScore > 0, 'points');
    await player.untilStoreKept();
    const kept = (await player.state()).document;
    assert.equal(kept.gameData.Subtraction.scoreData.roundScore,
        scored.document.gameData.Subtraction.scoreData.roundScore);
    browser.process().kill('SIGKILL');
    await new Promise((resolve) => browser.process().once('exit', resolve));

    browser = await launch(profile);
    const back = await Player.open(browser, server.url);
    const again = await back.started();
    assert.deepEqual(again.document.gameData.Subtraction, kept.gameData.Subtraction);
    assert.equal(again.document.gameData.coins, kept.gameData.coins);
    await browser.close();
  } finally {
    await removeProfile(profile);
  }
});

test('a second tab on the same store is refused with a message, and the first plays on', async () => {
  const profile = await makeProfile();
  const browser = await launch(profile);
  try {
    const first = await Player.open(browser, server.url);
    await first.started();
    const second = await browser.newPage();
    await second.goto(server.url);
    await second.waitForSelector('#message:not([hidden])');
    const message = await second.$eval('#message', (element) => element.textContent);
    assert.match(message, /already open in another tab/);
    assert.equal(await second.evaluate(() => typeof window.Module), 'undefined',
        'the refused tab never starts the game');
    assert.equal((await first.state()).screen, 'home');
    // Once the first tab has gone, a new one opens the game.
    await first.page.close();
    await second.reload();
    await new Player(second).started();
  } finally {
    await browser.close();
    await removeProfile(profile);
  }
});
