// The browser killed right after a word is found: the store must hold the word whenever the frame
// that found it was drawn.
//   node --test tests/web/store-kills.test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { GamePage, launchBrowser, locate, newPhonePage, readPuzzle, serve, sleep, until } from './browser.mjs';
import { choosePuzzle, keepAdsAway, seed } from './store-pages.mjs';

// The browser's whole process group is killed 0, 10, 25 and 50 ms after the touch that finds a
// word lifts, 20 times each, and started again on the same profile. Whenever the frame that found
// the word was drawn before the kill (the page says so as that frame ends), the word must be in
// the store. Two browsers, each on a profile of its own, take half the kills each at the same
// time, which halves the wait.
const delays = [0, 10, 25, 50];
const roundsPerDelay = 20;
const workers = 2;
const categories = ['ANIMALS', 'COUNTRIES', 'CELEBRITIES', 'CHARACTERS', 'MOVIES', 'SONGS', 'BRANDS', 'SCIENCE'];

// One browser's share of the kills: the outcome of each as { delay, drawn, kept, word }.
async function killRounds(server, rounds, firstDelay) {
  const profile = mkdtempSync(join(tmpdir(), 'vt-killed-'));
  const outcomes = [];
  let chromium = await launchBrowser({ profile });
  let level = 0;
  let drawnSinceFind = false;

  const start = async () => {
    const { page, log } = await newPhonePage(chromium.browser);
    await page.exposeFunction('vtFrameAfterFind', () => { drawnSinceFind = true; });
    return new GamePage(page, log);
  };
  const nextPuzzle = async (game) => {
    level += 1;
    await choosePuzzle(game, { level, category: categories[level - 1], grid: 12, minutes: 4 });
  };
  const openPuzzle = async (game) => {
    await game.page.goto(server.url + `?driver&seed=${seed}&start=game`, { waitUntil: 'load' });
    await game.firstFrame();
    await keepAdsAway(game);
  };
  const judge = (round, settings) => {
    outcomes.push({ ...round, kept: (settings[round.key] || '').includes(`"word":"${round.word}"`) });
  };

  try {
    let game = await start();
    await game.open(server.url, `&seed=${seed}`);
    await nextPuzzle(game);
    let previous = null;
    for (let round = 0; round < rounds; round++) {
      const delay = delays[(firstDelay + round) % delays.length];
      await openPuzzle(game);
      if (previous) judge(previous, await game.settings());
      let puzzle = readPuzzle(await game.dump());
      if (puzzle.words.length < 2) {
        await nextPuzzle(game);
        await openPuzzle(game);
        puzzle = readPuzzle(await game.dump());
      }
      const [word] = puzzle.words;
      const path = locate(puzzle, word);
      assert.ok(path, word + ' is on the board');
      // The frame that finds the word is the first after the lift; the page says so as it ends.
      drawnSinceFind = false;
      await game.page.evaluate(() => {
        let liftedAt = -1;
        window.addEventListener('touchend', () => {
          if (liftedAt < 0) liftedAt = window.vtFrames.count();
        }, true);
        const after = window.Module.postMainLoop;
        let told = false;
        window.Module.postMainLoop = function () {
          const result = after.apply(this, arguments);
          if (!told && liftedAt >= 0 && window.vtFrames.count() > liftedAt) {
            told = true;
            window.vtFrameAfterFind();
          }
          return result;
        };
      });
      await game.touchDown(path.from);
      await game.touchMove({ x: (path.from.x + path.to.x) / 2, y: (path.from.y + path.to.y) / 2 });
      await game.touchMove(path.to);
      await game.touch('touchEnd');
      if (delay > 0) await sleep(delay);
      const drawn = drawnSinceFind;
      const browserProcess = chromium.browser.process();
      process.kill(-browserProcess.pid, 'SIGKILL');
      previous = { word, delay, drawn, key: `Level-${level}-Grid-12-found_word_vector` };
      await until('the browser to end', () => browserProcess.exitCode !== null || browserProcess.signalCode !== null);
      chromium = await launchBrowser({ profile });
      game = await start();
    }
    await openPuzzle(game);
    judge(previous, await game.settings());
  } finally {
    await chromium.close();
    rmSync(profile, { recursive: true, force: true });
  }
  return outcomes;
}

test('a word found is kept when the browser is killed any time after the frame that found it', async () => {
  const server = await serve();
  let outcomes;
  try {
    const share = (delays.length * roundsPerDelay) / workers;
    outcomes = (await Promise.all(Array.from({ length: workers }, (_, worker) => killRounds(server, share, worker))))
      .flat();
  } finally {
    await server.close();
  }
  const figures = delays.map((delay) => {
    const at = outcomes.filter((outcome) => outcome.delay === delay);
    const drawn = at.filter((outcome) => outcome.drawn);
    return `${delay} ms: kept ${at.filter((outcome) => outcome.kept).length}/${at.length}, the find's frame drawn ` +
      `in ${drawn.length}, of those kept ${drawn.filter((outcome) => outcome.kept).length}`;
  });
  console.log('kills after a find: ' + figures.join('; '));
  assert.equal(outcomes.length, delays.length * roundsPerDelay);
  const lost = outcomes.filter((outcome) => outcome.drawn && !outcome.kept)
    .map((outcome) => `${outcome.word} killed ${outcome.delay} ms after its find`);
  assert.deepEqual(lost, [], 'words lost although their frame was drawn (' + figures.join('; ') + ')');
});
