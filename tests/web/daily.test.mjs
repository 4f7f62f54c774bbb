// The puzzle of the day in headless chromium: the same date gives the same puzzle in the page as
// in the window, and the share button shares from inside the handler of the press's lift, which
// holds the player's gesture: through navigator.share where the browser has it, else onto the
// clipboard, which the game then says.
//   node --test tests/web/daily.test.mjs
// VT_APP names the desktop executable (default build/release/app/veka-tolmik); see browser.mjs.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { centre, ChromiumTab, GamePage, newPhonePage, readPuzzle, sharedBrowser, until, visit } from './browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const app = resolve(process.env.VT_APP || join(root, 'build/release/app/veka-tolmik'));

// The window's dump of the puzzle of the day of `date`, from a fresh store.
function windowDaily(date) {
  const dir = mkdtempSync(join(tmpdir(), 'vt-daily-'));
  try {
    const output = execFileSync(app, ['--headless', '--settings', join(dir, 'settings.sqlite'), '--today', date,
      '--start', 'daily', '--script', '-'], { input: 'wait 1\ndump\n', encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
    return JSON.parse(output.split('\n').filter((line) => line.startsWith('{')).pop());
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

function nodeNamed(dump, name) {
  let found = null;
  visit(dump.scene, (node) => {
    if (!found && node.name === name) found = node;
  });
  if (!found) throw new Error('no node named ' + name + ' on the screen');
  return found;
}

// Today's daily finished in 2:13, a hint on the second of its four words, the streak at 1.
const today = '2027-01-20';
const finishedDaily = [
  `set daily-date string ${today}`,
  `set Daily-${today}-is-complete bool true`,
  `set Daily-${today}-on-the-day bool true`,
  `set Daily-${today}-seconds int 133`,
  `set Daily-${today}-hints int 2`,
  `set Daily-${today}-hinted_words string ["SNES"]`,
  `set Daily-${today}-found_word_vector string [{"word":"CDROM","x":0,"y":0,"dir":"right"},` +
    '{"word":"SNES","x":0,"y":1,"dir":"right"},{"word":"GAK","x":0,"y":2,"dir":"right"},' +
    '{"word":"BLUR","x":0,"y":3,"dir":"right"}]',
  'set Stats-daily-streak int 1',
  `set Stats-daily-last-kept string ${today}`,
];
const sharedText = 'Veka Tolmik Daily #20\n\u23F1 2:13 \u00B7 \uD83D\uDCA1 2 hints\n' +
  '\uD83D\uDFE9\uD83D\uDFE8\uD83D\uDFE9\uD83D\uDFE9\n\uD83D\uDD25 Streak: 1 day';

// Records what the page hands navigator.share and the clipboard, and which event was being
// handled then; `withShare` gives the page a navigator.share, else it has none.
function recordSharing(withShare) {
  window.vtHandedOver = [];
  const record = (via, text) => window.vtHandedOver.push({
    via, text, during: window.event ? window.event.type : null, active: navigator.userActivation.isActive,
  });
  Object.defineProperty(navigator, 'share', {
    configurable: true,
    value: withShare ? (data) => { record('share', data.text); return Promise.resolve(); } : undefined,
  });
  Object.defineProperty(navigator, 'clipboard', {
    configurable: true,
    value: { writeText: (text) => { record('clipboard', text); return Promise.resolve(); } },
  });
}

describe('the puzzle of the day in headless chromium', () => {
  const shared = sharedBrowser();

  for (const date of ['2027-01-04', '2027-03-14']) {
    test(`the daily of ${date} has the window's letters and words`, async () => {
      const { page, log } = await newPhonePage(shared.chromium.browser);
      const game = new GamePage(page, log);
      await game.open(shared.server.url, `&today=${date}&start=daily`);
      await game.waitForScreen('GameSceneNew');
      await game.settle();
      const inPage = readPuzzle(await game.dump());
      const inWindow = readPuzzle(windowDaily(date));
      assert.ok(inWindow.size >= 8, 'the window shows a daily grid');
      assert.equal(inPage.size, inWindow.size);
      assert.deepEqual(inPage.letters, inWindow.letters);
      assert.deepEqual(inPage.words, inWindow.words);
      assert.equal((await game.settings())['daily-date'], date);
      await page.close();
    });
  }

  for (const withShare of [true, false]) {
    const how = withShare ? 'navigator.share' : 'the clipboard';
    test(`the share button hands the text to ${how} from the lift's own handler`, async () => {
      const { page, log } = await newPhonePage(shared.chromium.browser);
      await page.evaluateOnNewDocument(recordSharing, withShare);
      // Reads without a user gesture of their own: the only activation is the touch's.
      const game = new GamePage(new ChromiumTab(page, log, { userGesture: false }), log);
      await game.open(shared.server.url, `&today=${today}`);
      for (const line of finishedDaily) await game.driver(line);
      await game.storageSettled();
      await game.open(shared.server.url, `&today=${today}&start=daily-result`);
      await game.waitForScreen('DailyResultScreen');
      await game.settle();

      const share = centre(nodeNamed(await game.dump(), 'daily_share'));
      await game.touchDown(share);
      assert.deepEqual(await game.tab.evaluate(() => window.vtHandedOver), [], 'nothing is shared on the press');
      await game.touchUp();
      const handed = await until('the share', async () => {
        const list = await game.tab.evaluate(() => window.vtHandedOver);
        return list.length > 0 && list;
      });
      assert.equal(handed.length, 1, JSON.stringify(handed));
      assert.equal(handed[0].via, withShare ? 'share' : 'clipboard');
      assert.equal(handed[0].text, sharedText);
      assert.ok(['pointerup', 'touchend'].includes(handed[0].during), 'shared while the lift was handled: ' + handed[0].during);
      assert.ok(handed[0].active, 'with the gesture\'s activation');
      const says = withShare ? 'Shared' : 'Copied';
      await until(`"${says}" on the screen`, async () => nodeNamed(await game.dump(), 'daily_share_state').text === says);
      assert.equal(JSON.parse(await game.driver('clipboard')), sharedText);

      // A press that slides off the button shares nothing.
      await game.touchDown(share);
      await game.touchMove({ x: share.x, y: share.y + 60 });
      await game.touchUp();
      await game.waitFrames(5);
      assert.equal((await game.tab.evaluate(() => window.vtHandedOver)).length, 1);
      await page.close();
    });
  }
});
