// The grown-ups' export in the browser: the practice report's CSV arrives as a download under its
// name, holding the same bytes the desktop writes into the documents folder for the same store.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {mkdir, mkdtemp, readFile, readdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {createInterface} from 'node:readline';
import {Player, answerTo, findNamed, launch, makeProfile, removeProfile, serve,
  sleep} from './harness.js';

const DRIVER = process.env.PINDO_DESKTOP_DRIVER;
const STORE = '/libsdl/Pindo/MathsApp';

const UNITS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine',
  'ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen',
  'eighteen', 'nineteen'];
const TENS = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];

// "four hundred and seventy-two" → 472, as a grown-up reads the gate.
function numberOf(words) {
  let number = 0;
  for (const word of words.toLowerCase().split(/[\s-]+/)) {
    if (word === 'and' || word === '') continue;
    if (word === 'hundred') number *= 100;
    else if (UNITS.includes(word)) number += UNITS.indexOf(word);
    else if (TENS.includes(word)) number += TENS.indexOf(word) * 10;
    else throw new Error(`"${word}" in "${words}" is no number word`);
  }
  return number;
}

// The text shown at or under the object named `name`.
function textUnder(tree, name) {
  const node = findNamed(tree, name);
  const texts = [];
  (function collect(at) {
    if (!at || !at.visible) return;
    if (at.text) texts.push(at.text);
    (at.children || []).forEach(collect);
  })(node);
  return texts.join(' ');
}

// The desktop's headless driver on a copy of the page's store, answering one command at a time.
class Driver {
  constructor(store, home) {
    this.process = spawn(DRIVER, ['--store', store], {
      env: {...process.env, HOME: home, XDG_CONFIG_HOME: '', TZ: 'UTC'},
      stdio: ['pipe', 'pipe', 'inherit']});
    this.lines = createInterface({input: this.process.stdout})[Symbol.asyncIterator]();
  }
  async send(command) {
    this.process.stdin.write(command + '\n');
    const {value} = await this.lines.next();
    const answer = JSON.parse(value);
    assert.ok(answer.ok, `${command}: ${value}`);
    return answer;
  }
  async tree() {
    return (await this.send('tree')).tree;
  }
  async close() {
    this.process.stdin.end('quit\n');
    await new Promise((resolve) => this.process.on('exit', resolve));
  }
}

test('the practice CSV downloads with the bytes the desktop exports from the same store',
    async () => {
      const work = await mkdtemp(path.join(tmpdir(), 'pindo-export-'));
      const server = await serve();
      const profile = await makeProfile();
      const browser = await launch(profile);
      try {
        const downloads = path.join(work, 'downloads');
        const session = await browser.target().createCDPSession();
        await session.send('Browser.setDownloadBehavior',
            {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
        const downloaded = new Promise((resolve) => session.on('Browser.downloadProgress',
            (event) => event.state === 'completed' && resolve()));

        const player = await Player.open(browser, server.url);
        await player.page.emulateTimezone('UTC');
        await player.page.reload();
        await player.started();
        // Two questions, each a row of the export: one right at once, one wrong first.
        await player.openGame('button_0', 'Addition');
        await player.until((state) => state.questionTimed, 'a timed question');
        for (const key of answerTo(await player.questionText())) await player.tap('key_' + key);
        await sleep(3000);
        await player.until((state) => state.questionTimed, 'the second question');
        const right = answerTo(await player.questionText());
        const wrong = (right[0] === '9' ? '8' : '9') + right.slice(1);
        for (const key of wrong) await player.tap('key_' + key);
        await sleep(700);
        for (const key of right) await player.tap('key_' + key);
        await sleep(1000);
        await player.untilStoreKept();
        await player.page.reload();
        await player.started();

        // Each screen slides in: it is touched once it has come to rest.
        await player.tap('menuButton');
        await sleep(800);
        await player.tap('menuGrownUps');
        await sleep(800);
        const gate = numberOf(textUnder(await player.tree(), 'gateWords'));
        for (const key of String(gate)) await player.tap('key_' + key);
        await player.tap('gateOk');
        await player.until((state) => state.screen === 'grownUps', 'the corner');
        await sleep(800);
        await player.tap('progressReport');
        await player.until((state) => state.screen === 'progressReport', 'the report');
        await sleep(800);
        await player.tap('exportReport');
        await downloaded;
        const [name] = await readdir(downloads);
        assert.match(name, /^pindo-practice-\d{4}-\d\d-\d\d-\d{4}\.csv$/);
        assert.equal(textUnder(await player.tree(), 'exportPlace'), `saved: your downloads, ${name}`);
        const fromBrowser = await readFile(path.join(downloads, name));
        assert.equal(fromBrowser.toString().split('\r\n').length, 4, 'the header, two rows, the end');

        // The same store on the desktop: its export lands in the documents folder ($HOME here).
        const files = await player.page.evaluate((folder) => Module.FS.readdir(folder)
            .filter((file) => Module.FS.isFile(Module.FS.stat(folder + '/' + file).mode))
            .map((file) => [file, Array.from(Module.FS.readFile(folder + '/' + file))]), STORE);
        await player.page.close();
        const store = path.join(work, 'store');
        const home = path.join(work, 'home');
        await mkdir(store);
        await mkdir(home);
        for (const [file, bytes] of files) await writeFile(path.join(store, file), Buffer.from(bytes));
        const driver = new Driver(store, home);
        await driver.send('wait 3000');
        for (const name of ['menuButton', 'menuGrownUps']) {
          await driver.send('tap ' + name);
          await driver.send('wait 500');
        }
        for (const key of String(numberOf(textUnder(await driver.tree(), 'gateWords')))) {
          await driver.send('tap key_' + key);
        }
        for (const name of ['gateOk', 'progressReport', 'exportReport']) {
          await driver.send('tap ' + name);
          await driver.send('wait 500');
        }
        const place = textUnder(await driver.tree(), 'exportPlace');
        await driver.close();
        assert.match(place, /^saved: \//);
        assert.deepEqual(fromBrowser, await readFile(place.slice('saved: '.length)));
      } finally {
        await browser.close();
        await server.close();
        await removeProfile(profile);
        await rm(work, {recursive: true, force: true});
      }
    });
