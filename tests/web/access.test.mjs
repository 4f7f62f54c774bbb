// The page for screen readers, in headless chromium: the polite live region present from the
// page's load that reads out what the game says, and the mirror of the game's accessibility
// tree over the canvas (named buttons and switches that press the game's own, the letter grid as
// role="grid" with a cell per letter), following every screen change.
//   node --test tests/web/access.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { GamePage, locate, newPhonePage, readPuzzle, sharedBrowser, until } from './browser.mjs';
import { seed } from './reference.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const modulesDir = resolve(process.env.VT_WEB_MODULES || join(root, 'build/web/test'));
// axe-core, the checks Lighthouse's accessibility score is made of.
const axeSource = readFileSync(join(modulesDir, 'node_modules/axe-core/axe.min.js'), 'utf8');

// What axe finds wrong with the page as it is now: each rule broken, with the elements.
async function axeViolations(game) {
  await game.page.evaluate(axeSource);
  return game.page.evaluate(async () => {
    const results = await window.axe.run(document);
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// What the live region has said so far.
function liveText(game) {
  return game.page.evaluate(() => document.getElementById('live').textContent);
}

async function hears(game, text) {
  await until(`the live region to say "${text}"`, async () => (await liveText(game)).includes(text));
}

// Presses the mirrored element of `selector` as a screen reader's activation does.
async function press(game, selector) {
  await until(`a mirrored ${selector}`, () => game.page.evaluate((s) => !!document.querySelector('#mirror ' + s), selector));
  await game.page.evaluate((s) => document.querySelector('#mirror ' + s).click(), selector);
  await game.waitFrames(2);
}

const button = (name) => `button[aria-label="${name}"]`;

describe('the page for screen readers in headless chromium', () => {
  const shared = sharedBrowser();

  // Runs `body` on a new game page, which is closed however it ends: a tab left open would keep
  // the store, and the next tab would be turned away.
  async function withGame(body) {
    const game = await openGame();
    try {
      await body(game);
    } finally {
      await game.page.close();
    }
  }

  // The date the puzzles of the day go by, some weeks into them.
  async function openGame() {
    const { page, log } = await newPhonePage(shared.chromium.browser);
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}&today=2027-02-10`);
    await game.driver('ads launch never');
    await game.driver('ads ingame never');
    return game;
  }

  test('a polite live region is there from the load and says each screen as it comes up', async () => {
    const { page } = await newPhonePage(shared.chromium.browser);
    try {
      // Before the game has drawn anything.
      await page.goto(shared.server.url + '?driver', { waitUntil: 'domcontentloaded' });
      const region = await page.evaluate(() => {
        const live = document.getElementById('live');
        return live && { role: live.getAttribute('role'), live: live.getAttribute('aria-live'),
          frames: window.vtFrames ? window.vtFrames.count() : 0 };
      });
      assert.deepEqual(region, { role: 'status', live: 'polite', frames: 0 });
      const game = new GamePage(page);
      await game.firstFrame();
      await hears(game, 'Veka Tolmik, title screen');
    } finally {
      await page.close();
    }
  });

  test('mirrored buttons press the game\'s own and the mirror follows each screen', () => withGame(async (game) => {
    await hears(game, 'Veka Tolmik, title screen');
    // The mirrored gear lies over the game's as a finger-sized target, and follows a turn.
    await until('the mirror', () => game.page.evaluate((s) => !!document.querySelector('#mirror ' + s), button('Settings')));
    const overTheGear = async () => {
      let gear = null;
      const visit = (node) => {
        if (node.name === 'settings_button') gear = node;
        node.children.forEach(visit);
      };
      visit((await game.dump()).scene);
      const [x, y, w, h] = gear.bbox;
      const expected = await game.toPage({ x: x + w / 2, y: y + h / 2 });
      const box = await game.page.evaluate((s) => {
        const r = document.querySelector('#mirror ' + s).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2, width: r.width, height: r.height };
      }, button('Settings'));
      return Math.abs(box.x - expected.x) < 2 && Math.abs(box.y - expected.y) < 2 && box.width >= 44 && box.height >= 44;
    };
    assert.ok(await overTheGear(), 'the mirrored gear is over the gear');
    await game.page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await until('the mirror to follow the turn', overTheGear);
    await game.page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await until('the mirror to follow the turn back', overTheGear);

    await press(game, button('Settings'));
    await until('the settings popup', async () => JSON.stringify((await game.dump()).scene).includes('"SettingsPopup"'));
    await hears(game, 'Settings');
    const dialog = await game.page.evaluate(() => {
      const d = document.querySelector('#mirror [role="dialog"]');
      return d && { name: d.getAttribute('aria-label'), modal: d.getAttribute('aria-modal') };
    });
    assert.deepEqual(dialog, { name: 'Settings', modal: 'true' });
    // What the popup covers is out of the mirror.
    assert.equal(await game.page.evaluate((s) => !!document.querySelector('#mirror ' + s), button('Play')), false);

    // A switch says its state and changes it.
    await press(game, button('options'));
    await hears(game, 'Options');
    const relaxed = '[role="switch"][aria-label="Relaxed play"]';
    const checked = () => game.page.evaluate((s) => document.querySelector('#mirror ' + s).getAttribute('aria-checked'), relaxed);
    assert.equal(await checked(), 'false');
    await press(game, relaxed);
    await until('the switch to be on', async () => (await checked()) === 'true');
    assert.equal((await game.settings())['option-relaxed'], true);

    await press(game, button('Close'));
    await until('the popup to close', async () => !JSON.stringify((await game.dump()).scene).includes('"SettingsPopup"'));
    await until('the title\'s buttons back in the mirror',
      () => game.page.evaluate((s) => !!document.querySelector('#mirror ' + s), button('Play')));
  }));

  test('the dark theme and reduced motion start from what the browser says the player prefers', async () => {
    const { page, log } = await newPhonePage(shared.chromium.browser);
    try {
      await page.emulateMediaFeatures([
        { name: 'prefers-color-scheme', value: 'dark' }, { name: 'prefers-reduced-motion', value: 'reduce' },
      ]);
      const game = new GamePage(page, log);
      await game.open(shared.server.url, `&seed=${seed}`);
      await game.driver('ads launch never');
      await press(game, button('Settings'));
      await press(game, button('options'));
      const state = (name) => game.page.evaluate(
        (s) => document.querySelector('#mirror ' + s).getAttribute('aria-checked'), `[role="switch"][aria-label="${name}"]`);
      assert.equal(await state('Dark theme'), 'true');
      assert.equal(await state('Reduced motion'), 'true');
      assert.equal(await state('High contrast'), 'false');
      // Nothing is stored until the player chooses.
      assert.equal((await game.settings())['option-dark-theme'], undefined);
    } finally {
      await page.close();
    }
  });

  test('axe finds nothing wrong with the page on the title, the popups and the puzzle', () => withGame(async (game) => {
    await hears(game, 'Veka Tolmik, title screen');
    await until('the mirror', () => game.page.evaluate((s) => !!document.querySelector('#mirror ' + s), button('Play')));
    assert.deepEqual(await axeViolations(game), [], 'the title');
    await press(game, button('Settings'));
    await hears(game, 'Settings');
    assert.deepEqual(await axeViolations(game), [], 'the settings');
    await press(game, button('options'));
    await hears(game, 'Options');
    assert.deepEqual(await axeViolations(game), [], 'the options page');
    await press(game, button('Close'));
    await press(game, button('Play'));
    await game.waitForScreen('HomeSceneNew');
    await press(game, button('Animals'));
    await game.waitForScreen('LevelSelector');
    await press(game, button('Grid 12'));
    await game.waitForScreen('GameSceneNew');
    await game.waitForFade();
    await until('the grid in the mirror', () => game.page.evaluate(() => !!document.querySelector('#mirror [role="grid"]')));
    assert.deepEqual(await axeViolations(game), [], 'a 12 x 12 puzzle');
  }));

  test('the calendar\'s days and the statistics are in the mirror, and axe finds nothing wrong with either', () => withGame(async (game) => {
    await hears(game, 'Veka Tolmik, title screen');
    await until('the mirror', () => game.page.evaluate((s) => !!document.querySelector('#mirror ' + s), button('Daily puzzle')));
    await press(game, button('Daily puzzle'));
    await game.waitForScreen('DailyCalendarScreen');
    await until('the days in the mirror', () => game.page.evaluate(
      () => document.querySelectorAll('#mirror button[aria-label$="not played"]').length > 0));
    const days = await game.page.evaluate(() => [...document.querySelectorAll('#mirror button')]
      .map((b) => b.getAttribute('aria-label')).filter((name) => /\d{4}, /.test(name)));
    assert.ok(days.length >= 1, 'a day at least');
    assert.ok(days.some((name) => name.includes(', today, ')), `today among ${days.join(' | ')}`);
    assert.deepEqual(await axeViolations(game), [], 'the calendar');
    await game.page.keyboard.press('Escape');
    await game.waitForScreen('SplashScene');
    await game.waitForFade();
    await until('the title in the mirror', () => game.page.evaluate((s) => !!document.querySelector('#mirror ' + s), button('Stats')));
    await press(game, button('Stats'));
    await game.waitForScreen('StatsScreen');
    await hears(game, 'Statistics');
    // The figures read as one line.
    await until('the figures in the mirror', () => game.page.evaluate(
      () => [...document.querySelectorAll('#mirror *')].some((e) => /^\d+ played, \d+ finished, \d+ words found/.test(e.textContent))));
    assert.deepEqual(await axeViolations(game), [], 'the statistics');
  }));

  test('the puzzle\'s letters are a grid of cells, and pressing two of them finds a word', () => withGame(async (game) => {
    await press(game, button('Play'));
    await game.waitForScreen('HomeSceneNew');
    await press(game, button('Animals'));
    await game.waitForScreen('LevelSelector');
    await press(game, button('Grid 5'));
    await game.waitForScreen('GameSceneNew');
    // Nothing is pressed while the puzzle fades in, as no touch reaches it then.
    await game.waitForFade();
    await hears(game, 'Puzzle, Animals, 5 by 5');
    await game.settle();

    const shape = await until('the grid in the mirror', () => game.page.evaluate(() => {
      const grid = document.querySelector('#mirror [role="grid"]');
      return grid && {
        name: grid.getAttribute('aria-label'),
        rows: grid.querySelectorAll('[role="row"]').length,
        cells: grid.querySelectorAll('[role="row"] > [role="gridcell"]').length,
      };
    }));
    assert.deepEqual(shape, { name: 'Letters, 5 by 5', rows: 5, cells: 25 });

    const puzzle = readPuzzle(await game.dump());
    const word = puzzle.words[0];
    const { from, to } = locate(puzzle, word);
    // A cell by the place of its centre: rows counted from the top, from 1.
    const cellOf = (point) => {
      const column = puzzle.columns.findIndex((x) => Math.abs(x - point.x) <= 1) + 1;
      const row = puzzle.size - puzzle.rows.findIndex((y) => Math.abs(y - point.y) <= 1);
      return `[role="gridcell"][aria-rowindex="${row}"][aria-colindex="${column}"]`;
    };
    await press(game, cellOf(from));
    await until('the first letter marked', () => game.page.evaluate(
      (s) => document.querySelector('#mirror ' + s).getAttribute('aria-selected') === 'true', cellOf(from)));
    await press(game, cellOf(to));
    await hears(game, `Found ${word}, ${puzzle.words.length - 1} left`);
    assert.equal(readPuzzle(await game.dump()).words.includes(word), false);
  }));
});
