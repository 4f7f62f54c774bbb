// The game's main paths in a browser, described once for every engine: the title as the window
// draws it, a puzzle played by touch to its end, the store kept over a reload, the back button,
// the offline start, and sound from the first touch. Each engine's test file (chromium, firefox,
// webkit .test.mjs) runs them through that engine's adapter (tests/web/engines/), which says what
// its automation can do (`features`): whether its touches are trusted input, and whether it can
// send a touch cancel.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { GamePage, imageCentre, labelCentre, locate, playToPuzzle, readPuzzle, until, visit } from './browser.mjs';
import { imageDifference } from './png.mjs';
import { driverTitleShot, seed, titleSettledSeconds } from './reference.mjs';

let windowTitle = null;

// The window's title screen, made once for the process.
function windowTitleShot() {
  windowTitle ??= driverTitleShot(titleSettledSeconds);
  return windowTitle;
}

// The title as the page shows it matches the window's: WebGL filters and blends a little
// differently from the software renderer at edges and in text; a missing, moved or rescaled part
// of the screen differs by far more.
async function assertTitleAsWindow(game, what) {
  await game.waitForGameTime(titleSettledSeconds);
  const difference = imageDifference(await game.tab.screenshot(), windowTitleShot());
  assert.ok(difference.sameSize, `${what}: the page draws a 540 x 960 frame: ${JSON.stringify(difference)}`);
  assert.ok(difference.differingShare < 0.03, `${what}: the title differs from the window's: ${JSON.stringify(difference)}`);
  assert.ok(difference.meanDifference < 2.5, `${what}: the title differs from the window's: ${JSON.stringify(difference)}`);
}

// The filled shapes of the screen whose bounds hold both ends of `path` (a word's first and last
// cell): the board's backing, and the band of the word once it is found.
function shapesOver(dump, path) {
  let count = 0;
  const holds = (box, point) => point.x >= box.left - 1 && point.x <= box.right + 1 && point.y >= box.bottom - 1 &&
    point.y <= box.top + 1;
  visit(dump.scene, (node) => {
    for (const polygon of node.polygons || []) {
      const xs = polygon.points.map(([x]) => x);
      const ys = polygon.points.map(([, y]) => y);
      const box = { left: Math.min(...xs), right: Math.max(...xs), bottom: Math.min(...ys), top: Math.max(...ys) };
      if (holds(box, path.from) && holds(box, path.to)) count++;
    }
  });
  return count;
}

// Runs in the page: a meter on what the game hands the browser to play, which keeps the loudest
// sample since it was last reset (window.vtLoudest = 0). It reads each buffer as the game's audio
// callback fills it: every sample of an effect passes there, where a node listening further down
// the graph may miss buffers when the page's thread is busy.
function meterTheSound() {
  const node = window.Module.SDL2.audio.scriptProcessorNode;
  const fill = node.onaudioprocess;
  window.vtLoudest = 0;
  node.onaudioprocess = (event) => {
    fill(event);
    for (let channel = 0; channel < event.outputBuffer.numberOfChannels; channel++) {
      for (const sample of event.outputBuffer.getChannelData(channel)) {
        window.vtLoudest = Math.max(window.vtLoudest, Math.abs(sample));
      }
    }
  };
}

export function describeMainPaths(engine) {
  const { trustedTouch, touchCancel } = engine.features;

  describe(`the game in ${engine.name}`, () => {
    let browser;
    let site;

    before(async () => {
      site = await engine.serve();
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await site?.close();
    });

    // Runs `steps` on a game page of `server` (the suite's own unless given), then closes it; a
    // failure says what the page's console said last.
    async function withGame(steps, { server = site, beforeOpen } = {}) {
      const tab = await browser.newTab();
      try {
        if (beforeOpen) await beforeOpen(tab);
        const game = new GamePage(tab);
        await game.open(server.url, `&seed=${seed}`);
        // The stand-in ads stay away, so every touch reaches the screens under test.
        await game.driver('ads launch never');
        await game.driver('ads ingame never');
        await steps(game, tab);
      } catch (error) {
        error.message += `\n${engine.name}'s console, last lines:\n  ` + tab.log.slice(-15).join('\n  ');
        throw error;
      } finally {
        await tab.close();
      }
    }

    test('draws the title as the window does', () => withGame((game) => assertTitleAsWindow(game, engine.name)));

    test('plays a puzzle by touch to its end, a band over each word found, and keeps the store over a reload', () =>
      withGame(async (game) => {
        await playToPuzzle(game, 'Animals', 5);
        const puzzle = readPuzzle(await game.dump());
        assert.equal(puzzle.size, 5);
        assert.ok(puzzle.words.length > 0, 'the puzzle has words to find');
        const [first] = puzzle.words;
        const firstPath = locate(puzzle, first);
        assert.ok(firstPath, first + ' is on the board');
        const shapesBefore = shapesOver(await game.dump(), firstPath);

        if (touchCancel) {
          await game.drag(firstPath.from, firstPath.to, { cancel: true });
          const dump = await game.dump();
          assert.ok(readPuzzle(dump).words.includes(first), 'a drag the browser takes away finds no word');
          assert.equal(shapesOver(dump, firstPath), shapesBefore, 'and leaves no band');
        }

        // A second finger put down meanwhile changes nothing: the first one finds the word.
        const elsewhere = { x: puzzle.columns[0], y: puzzle.rows[0] - 40 };
        await game.touch('touchStart', { 0: firstPath.from });
        await game.waitFrames(1);
        await game.touch('touchStart', { 0: firstPath.from, 1: elsewhere });
        await game.waitFrames(1);
        await game.touch('touchMove', { 0: firstPath.to, 1: elsewhere });
        await game.waitFrames(1);
        await game.touch('touchEnd', { 0: firstPath.to });
        await game.waitFrames(1);
        await game.touchUp();
        let dump = await game.dump();
        assert.ok(!readPuzzle(dump).words.includes(first), `the first finger found ${first} with a second one down`);
        assert.equal(shapesOver(dump, firstPath), shapesBefore + 1, `a band lies over ${first}`);

        for (const word of puzzle.words.slice(1)) {
          const path = locate(puzzle, word);
          assert.ok(path, word + ' is on the board');
          const before = shapesOver(dump, path);
          await game.drag(path.from, path.to);
          if ((await game.screen()) !== 'GameSceneNew') break;
          dump = await game.dump();
          assert.ok(!readPuzzle(dump).words.includes(word), `the drag found ${word}`);
          assert.equal(shapesOver(dump, path), before + 1, `a band lies over ${word}`);
        }
        await game.waitForScreen('ResultScreen');

        await game.storageSettled();
        const stored = await game.settings();
        assert.ok(stored['total-coins'] > 0, 'the store holds coins');
        assert.ok(Object.values(stored).some((value) => typeof value === 'string' && value.includes(first)),
          'the store holds the finished puzzle');
        await game.reload();
        assert.deepEqual(await game.settings(), stored, 'after a reload the store is as it was');
      }));

    // The page keeps its history entry from the first touch, click or key. WebKit's back skips an
    // entry that a page made with no user activation, which its untrusted touches never give: there
    // the first press is a click of WebDriver's mouse.
    test("the back button is the game's back key: it closes a popup, and on the title screen it leaves the page", () =>
      withGame(async (game, tab) => {
        const press = async (point) => (trustedTouch ? game.tap(point) : game.click(point));
        await press(imageCentre(await game.dump(), 'play_button_new_1.png'));
        await game.waitForScreen('HomeSceneNew');

        await tab.back();
        await game.waitForScreen('SplashScene');
        assert.ok((await tab.url()).includes('?driver'), 'the page stays while the game takes the back key');
        await game.waitForFade();

        // Over an open popup the back button closes the popup, and the page stays.
        const popupOpen = async () => JSON.stringify((await game.dump()).scene).includes('"class":"SettingsPopup"');
        await press(imageCentre(await game.dump(), 'settings_button_new.png'));
        await until('the settings popup', popupOpen);
        await tab.back();
        await until('the settings popup to close', async () => !(await popupOpen()));
        assert.ok((await tab.url()).includes('?driver'), 'the page stays while the back button closes a popup');
        assert.equal(await game.screen(), 'SplashScene');

        await tab.back();
        await until('the page to be left', async () => (await tab.url()).endsWith('/build-files.json'));
      }, { beforeOpen: (tab) => tab.goto(site.url + 'build-files.json') }));

    test('after one visit the game starts with the network off', async () => {
      const server = await engine.serve();
      try {
        await withGame(async (game, tab) => {
          await until('the offline copy', () => tab.evaluate(() => !!navigator.serviceWorker.controller));
          await tab.evaluate(() => navigator.serviceWorker.ready.then(() => true));
          await server.close();

          await game.reload();
          await assertTitleAsWindow(game, 'offline');
          await game.tap(imageCentre(await game.dump(), 'play_button_new_1.png'));
          await game.waitForScreen('HomeSceneNew');
        }, { server });
      } finally {
        await server.close();
      }
    });

    // Where the engine's touches are trusted input, the first touch must let the game sound. WebKit's
    // touches here are made by the page, and a browser never takes those for the user's: there the
    // first activation is a click of WebDriver's mouse.
    const firstGesture = trustedTouch ? 'touch' : 'click';
    test(`holds sound back until the first ${firstGesture}, then plays the game's effects`, async () => {
      // A site of its own: an earlier page of the same site that was touched counts for it.
      const server = await engine.serve();
      try {
        await withGame(async (game, tab) => {
          const audioState = () => tab.evaluate(() => window.Module.SDL2.audioContext.state);
          assert.equal(await audioState(), 'suspended', `${engine.name} holds sound back until a user activation`);
          await tab.evaluate(meterTheSound);

          const play = imageCentre(await game.dump(), 'play_button_new_1.png');
          if (trustedTouch) await game.tap(play);
          else await game.click(play);
          await until(`sound after the first ${firstGesture}`, async () => (await audioState()) === 'running', 10000);

          await game.waitForScreen('HomeSceneNew');
          await game.settle();
          await tab.evaluate(() => { window.vtLoudest = 0; });
          await game.tap(labelCentre(await game.dump(), 'Animals'));
          await game.waitForScreen('LevelSelector');
          await until("the button's click to sound", () => tab.evaluate(() => window.vtLoudest > 0.01), 10000);
        }, { server });
      } finally {
        await server.close();
      }
    });
  });
}
