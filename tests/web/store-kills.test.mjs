// The browser killed right after a word is found: the store must hold the word whenever the
// frame that shows it found was drawn, let alone reached the screen.
//   node --test tests/web/store-kills.test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { GamePage, launchBrowser, locate, newPhonePage, readPuzzle, serve, sleep, until } from './browser.mjs';
import { choosePuzzle, keepAdsAway, seed } from './store-pages.mjs';

// The browser's whole process group is killed a few milliseconds after the touch that finds a
// word lifts, and started again on the same profile. Whenever the band of the found word was
// drawn before the kill, the word must be in the store.
//
// Drawn means: a frame that began after the lift drew on the canvas (every WebGL draw is counted
// from before the page's scripts run); a frame that ran but drew nothing shows nothing. That is
// before the browser shows it: the band is on the screen once two animation frames began after
// that one, which the figures tell too.
//
// Two kinds of rounds. With the store as it is (a commit takes a few milliseconds), 0, 10, 25
// and 50 ms after the lift. With a slowed store, as on a busy disk: another transaction over the
// settings, started just before the lift, keeps the game's commit waiting for 150 ms, longer
// than a frame; a page that drew the band before its commit completed loses the word to a kill
// 50 or 100 ms after the lift, while the band, on the screen 300 ms after it, must be kept. A load on the
// processor alone does not show that fault: it slows the drawing as much as the commit.
//
// Two browsers, each on a profile of its own, take half the rounds each at the same time.
const plainDelays = [0, 10, 25, 50];
const plainRounds = 20;
const slowedDelays = [50, 100, 300];
const slowedRounds = 8;
const slowedCommitMs = 150;
const workers = 2;
const categories = ['ANIMALS', 'COUNTRIES', 'CELEBRITIES', 'CHARACTERS', 'MOVIES', 'SONGS', 'BRANDS', 'SCIENCE'];

// Every round as { delay, slowed }, dealt out so each browser gets each kind alike.
function allRounds() {
  const rounds = [];
  for (let i = 0; i < plainRounds; i++) for (const delay of plainDelays) rounds.push({ delay, slowed: false });
  for (let i = 0; i < slowedRounds; i++) for (const delay of slowedDelays) rounds.push({ delay, slowed: true });
  return Array.from({ length: workers }, (_, worker) => rounds.filter((_, i) => i % workers === worker));
}

// Counts the page's WebGL draws (clears included) before any of its scripts run.
function countCanvasDraws() {
  window.vtCanvasDraws = 0;
  for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!kind) continue;
    for (const name of ['clear', 'drawArrays', 'drawElements']) {
      const draw = kind.prototype[name];
      kind.prototype[name] = function () {
        window.vtCanvasDraws += 1;
        return draw.apply(this, arguments);
      };
    }
  }
}

// Tells the test as the first frame drawn after the next lift ends (window.vtBandDrawn), and once
// it is on the screen (window.vtBandShown): two animation frames began after it.
function watchForTheBand() {
  let drawsAtLift = -1;
  window.addEventListener('touchend', () => {
    if (drawsAtLift < 0) drawsAtLift = window.vtCanvasDraws;
  }, true);
  const after = window.Module.postMainLoop;
  let seen = false;
  window.Module.postMainLoop = function () {
    const result = after.apply(this, arguments);
    if (!seen && drawsAtLift >= 0 && window.vtCanvasDraws > drawsAtLift) {
      seen = true;
      window.vtBandDrawn();
      requestAnimationFrame(() => requestAnimationFrame(() => window.vtBandShown()));
    }
    return result;
  };
}

// Holds a transaction over the game's settings for `ms` from now, as a busy disk would hold the
// game's commit; resolves once it holds them.
function holdTheStore(ms) {
  return new Promise((holding, failed) => {
    const request = indexedDB.open('veka-tolmik');
    request.onerror = () => failed(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('settings', 'readwrite');
      const settings = transaction.objectStore('settings');
      const until = performance.now() + ms;
      let first = true;
      const again = () => {
        if (first) holding();
        first = false;
        if (performance.now() < until) settings.get('held').onsuccess = again;
      };
      settings.get('held').onsuccess = again;
      transaction.oncomplete = () => db.close();
    };
  });
}

// Whether the store had stopped holding the game's frames by the end of `lines` (a page's log
// since it loaded): store.js says when a write took too long or failed, and when it keeps up or
// writes again.
function storeStoppedHolding(lines) {
  let keepingUp = true;
  let failing = false;
  for (const line of lines) {
    if (line.includes('the game no longer waits for the store')) keepingUp = false;
    else if (line.includes('the store keeps up again')) keepingUp = true;
    else if (line.includes('cannot write the store')) failing = true;
    else if (line.includes('the store is written again')) failing = false;
  }
  return !keepingUp || failing;
}

// One browser's share of the kills: the outcome of each as { delay, slowed, drawn, shown, kept,
// word, gaveUp }.
async function killRounds(server, rounds) {
  const profile = mkdtempSync(join(tmpdir(), 'vt-killed-'));
  const outcomes = [];
  let chromium = await launchBrowser({ profile });
  let level = 0;
  let drawn = false;
  let shown = false;
  // Where the log of the page's latest load begins.
  let loadLog = 0;

  const start = async () => {
    const { page, log } = await newPhonePage(chromium.browser);
    await page.exposeFunction('vtBandDrawn', () => { drawn = true; });
    await page.exposeFunction('vtBandShown', () => { shown = true; });
    await page.evaluateOnNewDocument(countCanvasDraws);
    return new GamePage(page, log);
  };
  const nextPuzzle = async (game) => {
    level += 1;
    await choosePuzzle(game, { level, category: categories[level - 1], grid: 12, minutes: 4 });
  };
  const openPuzzle = async (game) => {
    loadLog = game.log.length;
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
    for (const { delay, slowed } of rounds) {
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
      drawn = false;
      shown = false;
      await game.page.evaluate(watchForTheBand);
      await game.touchDown(path.from);
      await game.touchMove({ x: (path.from.x + path.to.x) / 2, y: (path.from.y + path.to.y) / 2 });
      await game.touchMove(path.to);
      if (slowed) await game.page.evaluate(holdTheStore, slowedCommitMs);
      await game.touch('touchEnd');
      if (delay > 0) await sleep(delay);
      const wasDrawn = drawn;
      const wasShown = shown;
      // A store that kept the game waiting too long lets it draw without waiting (store.js).
      const gaveUp = storeStoppedHolding(game.log.slice(loadLog));
      const browserProcess = chromium.browser.process();
      process.kill(-browserProcess.pid, 'SIGKILL');
      previous = { word, delay, slowed, drawn: wasDrawn, shown: wasShown, gaveUp, key: `Level-${level}-Grid-12-found_word_vector` };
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

test('a word found is kept when the browser is killed any time after its band was drawn', async () => {
  const server = await serve();
  let outcomes;
  try {
    outcomes = (await Promise.all(allRounds().map((rounds) => killRounds(server, rounds)))).flat();
  } finally {
    await server.close();
  }
  const kinds = [...plainDelays.map((delay) => ({ delay, slowed: false })),
    ...slowedDelays.map((delay) => ({ delay, slowed: true }))];
  const figures = kinds.map(({ delay, slowed }) => {
    const at = outcomes.filter((outcome) => outcome.delay === delay && outcome.slowed === slowed);
    const drawn = at.filter((outcome) => outcome.drawn);
    return `${slowed ? 'slowed store, ' : ''}${delay} ms: kept ${at.filter((outcome) => outcome.kept).length}/${at.length}, ` +
      `the band drawn in ${drawn.length} (on the screen in ${at.filter((outcome) => outcome.shown).length}), ` +
      `of those drawn kept ${drawn.filter((outcome) => outcome.kept).length}`;
  });
  const gaveUp = outcomes.filter((outcome) => outcome.gaveUp).length;
  console.log('kills after a find: ' + figures.join('; ') + `; the store stopped holding the screen in ${gaveUp}`);
  assert.equal(outcomes.length, plainDelays.length * plainRounds + slowedDelays.length * slowedRounds);
  const lost = outcomes.filter((outcome) => outcome.drawn && !outcome.kept && !outcome.gaveUp)
    .map((outcome) => `${outcome.word} killed ${outcome.delay} ms after its find${outcome.slowed ? ' (slowed store)' : ''}`);
  assert.deepEqual(lost, [], 'words lost although their band was drawn (' + figures.join('; ') + ')');
  // The rounds prove something only where the band was drawn: with the store slowed, it is by
  // 300 ms after the find, once the commit completed.
  const late = outcomes.filter((outcome) => outcome.slowed && outcome.delay === 300);
  assert.ok(late.filter((outcome) => outcome.drawn && !outcome.gaveUp).length >= late.length / 2,
    'the band was drawn 300 ms after most finds (' + figures.join('; ') + ')');
});
