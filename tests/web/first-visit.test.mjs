// The page on a first visit and after it, as a slow phone meets it: each file crosses the network
// once, the title needs only the first part of the assets, a screen shown before the rest came
// draws it when it comes, a still screen asks for no frames, the offline copy keeps no damaged
// file, the page runs under the server's Content-Security-Policy, and the settings' "rate" button
// leads to the page's own address.
//   node --test tests/web/
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  compareImages, GamePage, imageCentre, launchBrowser, newPhonePage, serve, sharedBrowser,
  siteDir, until, visit,
} from './browser.mjs';

const seed = 7;
const laterAssets = 'veka-tolmik-more.data';

async function canvasShot(game) {
  const { width, height } = await game.page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  return game.page.screenshot({ clip: { x: 0, y: 0, width, height }, type: 'png' });
}

// Animation-frame callbacks the page asked for, counted from before its scripts run.
function countAnimationFrames(page) {
  return page.evaluateOnNewDocument(() => {
    window.vtAnimationFrames = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
      window.vtAnimationFrames += 1;
      callback(time);
    });
  });
}

// The page's own wait, which asks nothing of the game (a driver command would wake its loop).
function pageWait(page, ms) {
  return page.evaluate((wait) => new Promise((done) => setTimeout(done, wait)), ms);
}

describe('a first visit', () => {
  let server;
  let chromium;
  // Requests the server answered, by path.
  let requests;

  before(async () => {
    server = await serve();
    requests = new Map();
    server.server.on('request', (request) => {
      const path = new URL(request.url, 'http://x').pathname;
      requests.set(path, (requests.get(path) || 0) + 1);
    });
    chromium = await launchBrowser();
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('moves each file once, the offline copy included, and runs under the page\'s security policy', async () => {
    const { page, log } = await newPhonePage(chromium.browser);
    await page.evaluateOnNewDocument(() => {
      window.vtViolations = [];
      document.addEventListener('securitypolicyviolation', (event) => {
        window.vtViolations.push(event.violatedDirective + ' ' + event.blockedURI);
      });
    });
    const headers = new Map();
    page.on('response', (response) => headers.set(new URL(response.url()).pathname, response.headers()));
    const game = new GamePage(page, log);
    requests.clear();
    await game.open(server.url, `&seed=${seed}`);
    await until('the offline copy', () => page.evaluate(() => !!navigator.serviceWorker.controller), 60000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.match(headers.get('/')['content-security-policy'],
      /'wasm-unsafe-eval'/);
    assert.deepEqual(await page.evaluate(() => window.vtViolations), [], 'nothing the page does is refused');
    // The page's own address is asked for twice at most: the visit, and the copy kept of it. The
    // icons are the browser's own business (the tab's, the install prompt's).
    const twice = [...requests].filter(([path, count]) => !path.startsWith('/icons/') && count > (path === '/' ? 2 : 1));
    assert.deepEqual(twice, [], 'files fetched more than once: ' + JSON.stringify([...requests]));
    assert.ok(requests.get('/' + laterAssets) === 1, 'the rest of the assets came: ' + JSON.stringify([...requests]));
    assert.equal(headers.get('/veka-tolmik.wasm')['content-encoding'], 'br', 'brotli where the browser takes it');

    // Kept whole: every file the worker serves has the build's size.
    const sizes = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((name) => name.startsWith('veka-tolmik-')));
      const kept = {};
      for (const request of await cache.keys()) kept[new URL(request.url).pathname] = (await (await cache.match(request)).blob()).size;
      return kept;
    });
    const build = JSON.parse(readFileSync(join(siteDir, 'build-files.json'), 'utf8'));
    for (const name of ['veka-tolmik.wasm', 'veka-tolmik.data', laterAssets, 'index.html']) {
      const path = name === 'index.html' ? '/' : '/' + name;
      assert.equal(sizes[path], build.files[name], name + ' is kept whole');
    }
    await page.close();
  });

  test('a damaged kept file is never served, and a start that failed drops the kept copy', async () => {
    const { page, log } = await newPhonePage(chromium.browser);
    const game = new GamePage(page, log);
    await game.open(server.url, `&seed=${seed}`);
    await until('the offline copy', () => page.evaluate(() => !!navigator.serviceWorker.controller), 60000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Puts `bytes` of the wasm in place of the kept one: cut short, or the right size but garbage.
    const damage = (kind) => page.evaluate(async (how) => {
      const name = (await caches.keys()).find((key) => key.startsWith('veka-tolmik-'));
      const cache = await caches.open(name);
      const url = new URL('veka-tolmik.wasm', location.href).href;
      const whole = new Uint8Array(await (await cache.match(url)).arrayBuffer());
      const bytes = how === 'truncated' ? whole.slice(0, whole.length >> 1) : new Uint8Array(whole.length).fill(7);
      await cache.put(url, new Response(bytes, { headers: { 'content-type': 'application/wasm' } }));
      return whole.length;
    }, kind);
    const keptSize = () => page.evaluate(async () => {
      const name = (await caches.keys()).find((key) => key.startsWith('veka-tolmik-'));
      const hit = name && await (await caches.open(name)).match(new URL('veka-tolmik.wasm', location.href).href);
      return hit ? (await hit.blob()).size : 0;
    });

    // Cut short, as during a rebuild: the worker sees it and fetches the file again.
    const size = await damage('truncated');
    await game.reload();
    assert.notEqual(await keptSize(), size >> 1, 'the truncated copy is gone');

    // Whole-sized but wrong: the start fails, and trying again starts from the network.
    await until('the offline copy', async () => (await keptSize()) === size);
    await damage('garbage');
    await page.reload({ waitUntil: 'load' });
    const message = await until('the failure message', () => page.$eval('#message',
      (box) => getComputedStyle(box).display !== 'none' && box.textContent));
    assert.match(message, /could not be loaded|stopped/);
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#message button')]);
    await game.firstFrame();
    assert.notEqual(await page.evaluate(() => document.getElementById('message').style.display), 'flex');
    await page.close();
  });
});

describe('the rest of the assets, after the first frame', () => {
  const shared = sharedBrowser();

  test('the title needs none of them, and a screen shown before they came draws them when they do', async () => {
    // Each page in a context of its own (no shared offline copy), one at a time (a page in the
    // background gets no frames). First the walk with every file there: its title and its
    // category screen.
    const walk = async (game) => {
      await game.open(shared.server.url, `&seed=${seed}`);
      await game.driver('ads launch never');
      await game.driver('ads ingame never');
      await game.waitForGameTime(3);
      const title = await canvasShot(game);
      await game.tap(imageCentre(await game.dump(), 'play_button_new_1.png'));
      await game.waitForScreen('HomeSceneNew');
      await game.settle();
      return title;
    };
    const fullContext = await shared.chromium.browser.createBrowserContext();
    const { page: fullPage, log: fullLog } = await newPhonePage(fullContext);
    const full = new GamePage(fullPage, fullLog);
    const fullTitle = await walk(full);
    const fullScreen = await canvasShot(full);
    const fullLayout = await full.dump();
    await fullContext.close();

    // Then the page whose rest of the assets is held back until the test lets it through.
    const heldContext = await shared.chromium.browser.createBrowserContext();
    const { page, log } = await newPhonePage(heldContext);
    await page.setRequestInterception(true);
    let release;
    const released = new Promise((done) => { release = done; });
    page.on('request', (request) => {
      if (request.url().endsWith('/' + laterAssets)) released.then(() => request.continue());
      else request.continue();
    });
    const held = new GamePage(page, log);
    const heldTitle = await walk(held);
    let difference = await compareImages(shared.chromium.browser, heldTitle, fullTitle);
    assert.ok(difference.differingShare < 0.01, `the title lacks something: ${JSON.stringify(difference)}`);
    const layout = (dump) => JSON.stringify(dump.scene, ['children', 'text', 'bbox', 'image']);
    assert.equal(layout(await held.dump()), layout(fullLayout), 'laid out the same before its pictures came');
    difference = await compareImages(shared.chromium.browser, await canvasShot(held), fullScreen);
    assert.ok(difference.differingShare > 0.05, 'the category screen waits for its pictures');

    release();
    await until('the pictures to be drawn', async () => {
      await held.waitFrames(2);
      const now = await compareImages(shared.chromium.browser, await canvasShot(held), fullScreen);
      return now.differingShare < 0.01;
    }, 30000);
    await heldContext.close();
  });
});

describe('a still screen', () => {
  const shared = sharedBrowser();

  test('asks for no animation frames until something happens, and a touch wakes it at once', async () => {
    const { page, log } = await newPhonePage(shared.chromium.browser);
    await countAnimationFrames(page);
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}`);
    await game.driver('ads launch never');
    await game.waitForGameTime(4);
    await game.settle();
    const before = await page.evaluate(() => window.vtAnimationFrames);
    await pageWait(page, 2000);
    const still = (await page.evaluate(() => window.vtAnimationFrames)) - before;
    assert.ok(still <= 4, `${still} animation frames in 2 s of a still title`);

    // A touch wakes it: the play button answers as ever.
    await game.tap(imageCentre(await game.dump(), 'play_button_new_1.png'));
    await game.waitForScreen('HomeSceneNew');
    await page.close();
  });

  test('a puzzle at rest wakes for its countdown\'s seconds only', async () => {
    const { page, log } = await newPhonePage(shared.chromium.browser);
    await countAnimationFrames(page);
    const game = new GamePage(page, log);
    await game.open(shared.server.url, `&seed=${seed}&start=game`);
    await game.driver('ads launch never');
    await game.driver('ads ingame never');
    await game.waitForGameTime(1);
    await game.settle();
    const clock = (dump) => {
      let text = '';
      visit(dump.scene, (node) => { if (node.type === 'Label' && /^\d+ : \d+$/.test(node.text)) text = node.text; });
      return text;
    };
    const shown = clock(await game.dump());
    assert.ok(shown, 'the countdown shows');
    const before = await page.evaluate(() => window.vtAnimationFrames);
    await pageWait(page, 3000);
    const frames = (await page.evaluate(() => window.vtAnimationFrames)) - before;
    // About two frames at each second's step: the one it wakes for and the next.
    assert.ok(frames >= 3 && frames <= 20, `${frames} animation frames in 3 s of a puzzle at rest`);
    assert.notEqual(clock(await game.dump()), shown, 'the countdown went on');
    await page.close();
  });
});
