// Screenshots for a person to look at, written to PINDO_WEB_SCREENSHOTS: the home screen, a game
// and the shop on a phone (390 by 844 at 3x) and on a tablet (820 by 1180 at 2x). Each must be
// a drawn screen, not a blank canvas.
import {before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import path from 'node:path';
import {coloursIn, PHONE, Player, SCREENSHOTS, sleep, TABLET, useBrowser} from './harness.js';

const session = useBrowser();

before(async () => {
  await mkdir(SCREENSHOTS, {recursive: true});
});

async function shoot(player, name) {
  await sleep(700);
  const png = await player.page.screenshot();
  await writeFile(path.join(SCREENSHOTS, name + '.png'), png);
  const colours = await coloursIn(player.page, png);
  assert.ok(colours > 50, `${name}: ${colours} colours`);
}

for (const [label, screen] of [['phone', PHONE], ['tablet', TABLET]]) {
  test(`home, a game and the shop on a ${label}`, async () => {
    const player = await Player.open(session.browser, session.server.url, screen);
    await player.started();
    await shoot(player, `${label}-home`);

    await player.openGame('button_2', 'Multiplication');
    await player.until((state) => state.questionTimed, 'a timed question');
    await shoot(player, `${label}-game`);
    await player.tap('backButton');
    await player.untilShown('yes');
    await player.tap('yes');
    await player.until((state) => state.screen === 'home', 'the home screen', 30000);

    await player.tap('menuButton');
    await player.until((state) => state.screen === 'menu', 'the menu');
    await player.tap('menuShop');
    await player.until((state) => state.screen === 'shop', 'the shop');
    await shoot(player, `${label}-shop`);
    await player.page.close();
  });
}
