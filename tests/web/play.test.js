// A child plays on a phone in the browser: the home screen is drawn, a swipe brings the tiles, a
// tile opens its game, the play button starts it and a question answered on the keypad scores;
// the back gesture asks before leaving; a reload keeps the coins and the levels.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {answerTo, coloursIn, findNamed, Player, sleep, useBrowser} from './harness.js';

const session = useBrowser();

test('the home screen is drawn on the canvas at the screen\'s pixels', async () => {
  const player = await Player.open(session.browser, session.server.url);
  await player.started();
  const size = await player.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return {width: canvas.width, height: canvas.height, scroll: document.scrollingElement.scrollHeight};
  });
  assert.deepEqual([size.width, size.height], [390 * 3, 844 * 3]);
  assert.ok(size.scroll <= 844, 'the page does not scroll');
  const tree = await player.tree();
  assert.deepEqual(await player.stage(), [390 * 3 / 2, 844 * 3 / 2]);
  assert.ok(findNamed(tree, 'menuButton'), 'the menu button is shown');
  await sleep(500);
  const colours = await coloursIn(player.page, await player.page.screenshot());
  assert.ok(colours > 50, `the screenshot holds a drawn screen (${colours} colours), not a blank canvas`);
  await player.page.close();
});

test('a touch swipe, a tile, play and a question answered on the keypad score points', async () => {
  const player = await Player.open(session.browser, session.server.url);
  await player.started();
  await player.openGame('button_0', 'Addition');
  await player.until((state) => state.screen === 'game' && state.questionTimed, 'a timed question');
  const sum = await player.questionText();
  const before = (await player.state()).document.gameData.Addition.scoreData.roundScore;
  for (const key of answerTo(sum)) await player.tap('key_' + key);
  const scored = await player.until((state) =>
    state.document.gameData.Addition.scoreData.roundScore > before, `points for ${sum}`);
  assert.ok(scored.document.gameData.Addition.scoreData.roundScore <= before + 100);
  assert.equal(scored.lives, 3);

  // The back gesture of an installed app is a step back in the history: the game takes it as
  // the back key and asks before leaving; "resume" goes on playing.
  await player.page.evaluate(() => history.back());
  await player.untilShown('resume');
  assert.equal(await player.page.evaluate(() => location.pathname), '/');
  await player.tap('resume');
  await player.until((state) => state.screen === 'game', 'the game again');

  // What is kept survives a reload.
  await player.untilStoreKept();
  const kept = (await player.state()).document;
  await player.page.reload();
  const again = await player.started();
  assert.equal(again.document.gameData.coins, kept.gameData.coins);
  assert.deepEqual(again.document.gameData.Addition, kept.gameData.Addition);
  await player.page.close();
});
