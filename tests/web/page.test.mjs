// The game in a real browser: Debian's chromium, headless, at 540 x 960 with touch, playing the
// built page (./dev web) by touch events aimed at what the page's driver bridge shows: what only
// chromium's DevTools protocol can do (device pixel ratios, turns, another tab in front, changes to
// the page before it loads). The main paths run in every engine: main-paths.mjs.
//   node --test tests/web/
// See reference.mjs and browser.mjs for the environment.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  ChromiumTab, compareImages, frameSize, GamePage, imageCentre, labelCentre, launchBrowser, locate,
  newPhonePage, playToPuzzle, readPuzzle, serve, sharedBrowser, siteDir, until,
} from './browser.mjs';
import { driverTitleShot, seed, titleSettledSeconds } from './reference.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

// The canvas as the phone shows it, in device pixels.
async function canvasShot(game) {
  const { width, height } = await game.page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  return game.page.screenshot({ clip: { x: 0, y: 0, width, height }, type: 'png' });
}


async function openGame(server, browser, flags = '', ratio = 1, frame = frameSize) {
  const { page, log } = await newPhonePage(browser, ratio, frame);
  const game = new GamePage(page, log);
  await game.open(server.url, `&seed=${seed}` + flags);
  // The stand-in ads stay away, so every touch reaches the screens under test.
  await game.driver('ads launch never');
  await game.driver('ads ingame never');
  return game;
}

describe('the game in headless chromium', () => {
  const shared = sharedBrowser();

  test('draws at the device pixel ratio and lays the game out again when the phone turns', async () => {
    const game = await openGame(shared.server, shared.chromium.browser, '', 2);
    const { page } = game;
    const canvasSize = () => page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(await canvasSize(), [frameSize.width, frameSize.height], 'two pixels per CSS pixel');
    await game.waitForGameTime(titleSettledSeconds);
    const difference = await compareImages(shared.chromium.browser, await canvasShot(game), driverTitleShot(titleSettledSeconds));
    assert.ok(difference.sameSize && difference.differingShare < 0.03,
      `at twice the pixels the title differs from the window's: ${JSON.stringify(difference)}`);

    await page.setViewport({ width: 480, height: 270, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await until('the canvas to follow the turn', async () => (await canvasSize()).join() === '960,540');
    await game.waitFrames(2);
    // The touch lands where the re-fitted view shows the play button.
    await game.tap(imageCentre(await game.dump(), 'play_button_new_1.png'));
    await game.waitForScreen('HomeSceneNew');
    await page.close();
  });

  test('lays the first screen out for the phone it opens on, as the window does at that size', async () => {
    // A 20:9 phone at 2.5 device pixels per CSS pixel: the page must not start at the desktop's
    // 540 x 960 and stretch that layout to the screen.
    const tallPhone = { width: 1080, height: 2400 };
    const game = await openGame(shared.server, shared.chromium.browser, '', 2.5, tallPhone);
    await game.waitForGameTime(titleSettledSeconds);
    const difference = await compareImages(shared.chromium.browser, await canvasShot(game),
      driverTitleShot(titleSettledSeconds, tallPhone));
    assert.ok(difference.sameSize, `the page draws a 1080 x 2400 frame: ${JSON.stringify(difference)}`);
    assert.ok(difference.differingShare < 0.03, `the title differs from the window's: ${JSON.stringify(difference)}`);
    await game.page.close();
  });

  test('the rate button opens the page\'s own address in a new tab that gets no handle on the game', async () => {
    const { page, log } = await newPhonePage(shared.chromium.browser);
    // Records what the page asks of window.open instead of leaving this machine.
    await page.evaluateOnNewDocument(() => {
      window.vtOpened = [];
      window.open = (...args) => { window.vtOpened.push(args); return null; };
    });
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}`);
    await game.tap(imageCentre(await game.dump(), 'settings_button_new.png'));
    await game.settle();
    await until('the settings pictures', async () => labelCentre(await game.dump(), 'rate the app!'));
    await game.tap(labelCentre(await game.dump(), 'rate the app!'));
    const opened = await until('the store page', () => page.evaluate(() => window.vtOpened[0]));
    assert.equal(opened[0], shared.server.url, 'the page itself, without its test flags');
    assert.equal(opened[1], '_blank');
    assert.match(opened[2], /noopener/);
    await page.close();
  });

  test('the back button\'s history entry is made when a touch ends, never when it starts', async () => {
    // Chrome and WebKit skip an entry a page pushed without a user activation; a touchstart is none.
    // Reads through raw Runtime.evaluate: puppeteer's own would give the page an activation.
    const { page, log } = await newPhonePage(shared.chromium.browser);
    const game = new GamePage(new ChromiumTab(page, log, { userGesture: false }));
    await game.open(shared.server.url, `&seed=${seed}`);
    const entries = () => game.tab.evaluate(() => history.length);
    const before = await entries();
    await game.touchDown(imageCentre(await game.dump(), 'settings_button_new.png'));
    assert.equal(await entries(), before, 'no entry while the finger is down');
    await game.touchUp();
    await until('the entry after the touch ends', async () => (await entries()) === before + 1);
    await page.close();
  });

  test('a hidden page is the game in the background, and what that stores is kept without another frame', async () => {
    const game = await openGame(shared.server, shared.chromium.browser);
    await playToPuzzle(game, 'Countries', 6);
    const puzzle = readPuzzle(await game.dump());
    const path = locate(puzzle, puzzle.words[0]);
    await game.drag(path.from, path.to);
    await game.storageSettled();
    const atFind = await game.settings();
    const clockKey = Object.keys(atFind).find((key) => /^Level-2-.*-time$/.test(key));
    assert.ok(clockKey, 'finding a word stored the puzzle with its clock: ' + Object.keys(atFind).join(' '));
    await game.waitForGameTime((await game.dump()).time + 2.5);

    // Another tab in front: the game's page is hidden and gets no more frames.
    const other = await shared.chromium.browser.newPage();
    await other.bringToFront();
    await until('the game page to be hidden', () => game.page.evaluate(() => document.visibilityState === 'hidden'));
    await game.storageSettled();
    await game.page.close();
    await other.close();

    const { page, log } = await newPhonePage(shared.chromium.browser);
    const again = new GamePage(page, log);
    await again.open(shared.server.url);
    const kept = (await again.settings())[clockKey];
    assert.ok(kept < atFind[clockKey], `the clock stored on hiding (${kept}) is the one shown then, not at the find (${atFind[clockKey]})`);
    await page.close();
  });

  test('without IndexedDB the game runs from memory and says so once', async () => {
    const { page, log } = await newPhonePage(shared.chromium.browser);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    });
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}`);
    assert.equal((await game.settings())['total-coins'], 100, 'a first run in memory still gets its coins');
    assert.equal(log.filter((line) => /settings last for this run only/.test(line)).length, 1, log.join('\n'));
    await page.close();
  });

  test('a lost drawing surface keeps what the game stored and offers a reload that plays on', async () => {
    const game = await openGame(shared.server, shared.chromium.browser);
    const { page } = game;
    await game.driver('set total-coins int 345');
    await page.evaluate(() => {
      const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
      gl.getExtension('WEBGL_lose_context').loseContext();
    });
    const message = await until('the message', () => page.$eval('#message',
      (box) => getComputedStyle(box).display !== 'none' && box.textContent));
    assert.match(message, /Reload/);
    await game.storageSettled();
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#message button')]);
    await game.firstFrame();
    assert.equal((await game.settings())['total-coins'], 345, 'the store is as the game left it');
    await page.close();
  });

  for (const [missing, hide] of [
    ['WebAssembly', () => { delete window.WebAssembly; }],
    ['WebGL', () => { HTMLCanvasElement.prototype.getContext = () => null; }],
  ]) {
    test(`without ${missing} the page says so plainly`, async () => {
      const { page } = await newPhonePage(shared.chromium.browser);
      await page.evaluateOnNewDocument(hide);
      await page.goto(shared.server.url, { waitUntil: 'load' });
      const message = await page.$eval('#message', (box) => getComputedStyle(box).display !== 'none' && box.textContent);
      assert.ok(message && message.includes(missing), `the message names ${missing}: ${message}`);
      assert.equal(await page.evaluate(() => typeof window.vtFrames), 'undefined', 'the game did not start');
      await page.close();
    });
  }
});

test('a new build replaces the offline copy as a whole', async () => {
  // Two builds of a page of our own: the built game's files, the page's files with one change.
  const work = mkdtempSync(join(tmpdir(), 'vt-builds-'));
  const pageDir = join(work, 'page');
  const site = join(work, 'site');
  cpSync(join(root, 'web/page'), pageDir, { recursive: true });
  // Puts the page together as the build does; returns the build's version.
  const assemble = () => {
    execFileSync('node', [join(root, 'web/tools/assemble.mjs'), siteDir, pageDir, site], { stdio: 'ignore' });
    return JSON.parse(readFileSync(join(site, 'build-files.json'), 'utf8')).version;
  };
  const worker = () => readFileSync(join(site, 'sw.js'), 'utf8');
  const first = assemble();
  const firstWorker = worker();
  appendFileSync(join(pageDir, 'page.js'), '// the second build\n');
  const second = assemble();
  // A changed worker script is what makes a browser install the new build.
  assert.notEqual(second, first);
  assert.notEqual(worker(), firstWorker);
  assert.ok(worker().includes(JSON.stringify(second)), 'the worker names its build');

  const server = await serve(site);
  const chromium = await launchBrowser();
  try {
    const { page, log } = await newPhonePage(chromium.browser);
    // What an earlier build left behind, there before this build's worker takes over.
    await page.evaluateOnNewDocument(() => {
      caches.open('veka-tolmik-' + 'earlier').then((cache) => cache.put('./', new Response('// earlier')));
    });
    const game = new GamePage(page, log);
    await game.open(server.url);
    await until('the offline copy', () => page.evaluate(() => !!navigator.serviceWorker.controller));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until('the earlier build to be dropped', async () =>
      (await page.evaluate(() => caches.keys())).join() === 'veka-tolmik-' + second);
    const kept = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys())[0]);
      // The page's script is part of the page.
      return (await (await cache.match('./')).text()).includes('// the second build');
    });
    assert.ok(kept, "the offline copy holds this build's files");
  } finally {
    await chromium.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
});
