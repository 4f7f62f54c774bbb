// What the browser tests and the page budgets share: the built page served on a free port of
// 127.0.0.1, Debian's chromium started through puppeteer-core (headless unless asked), and a game
// page whose driver bridge (the page's test flag) tells what is on screen, with touches sent as
// touch events at the points the dump names. The game page runs in any engine's tab
// (tests/web/engines/); given a puppeteer page of chromium it makes that page's tab itself.
//
// Environment: VT_WEB_SITE (the built page, default build/web), VT_WEB_MODULES (the folder whose
// node_modules holds puppeteer-core, default build/web/test), VT_CHROMIUM (default: chromium on
// PATH).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { imageDifference } from './png.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = resolve(process.env.VT_WEB_SITE || join(root, 'build/web'));
const modulesDir = resolve(process.env.VT_WEB_MODULES || join(root, 'build/web/test'));
export const puppeteer = createRequire(join(modulesDir, 'package.json'))('puppeteer-core');
const { startServer } = await import(join(root, 'web/tools/serve.mjs'));

export const frameSize = { width: 540, height: 960 };
// The design area every screen is laid out in, in points (y up).
const design = { width: 480, height: 320 };

export function findChromium() {
  if (process.env.VT_CHROMIUM) return process.env.VT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (error) {
      // not this one
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium or set VT_CHROMIUM');
}

// Serves the built page, or another assembled page in `dir`, on a free port.
export async function serve(dir = siteDir) {
  const server = await startServer(dir, 0);
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return {
    server,
    url: `http://127.0.0.1:${server.address().port}/`,
    // Stops at once, open connections too: the page then has no network at all.
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(() => done());
    }),
  };
}

// A headless chromium with a profile of its own, kept until close(): reloads and restarts of the
// page see the same IndexedDB and service worker. `headless: false` opens a real window on the
// display that `env` names; `args` are added to chromium's command line. Given a `profile` folder,
// it uses that one and leaves it in place, so a later launch goes on from it.
export async function launchBrowser({ headless = true, args: extraArgs = [], env = process.env, profile: given } = {}) {
  const profile = given || mkdtempSync(join(tmpdir(), 'vt-chromium-'));
  const args = [
    '--disable-gpu', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
  ];
  // Chromium will not start as root with its sandbox; nobody else needs it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  args.push(...extraArgs);
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless, userDataDir: profile, args, env, protocolTimeout: 60000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      if (!given) rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page server and a headless chromium shared by the tests of one describe block: started
// before its first test, closed after its last. Read `server` and `chromium` from the tests.
export function sharedBrowser() {
  const shared = { server: null, chromium: null };
  before(async () => {
    shared.server = await serve();
    shared.chromium = await launchBrowser();
  });
  after(async () => {
    await shared.chromium?.close();
    await shared.server?.close();
  });
  return shared;
}

// A phone-shaped page with touch: `frame` pixels (540 x 960 unless given), at one pixel per CSS
// pixel unless `ratio` says more.
export async function newPhonePage(browser, ratio = 1, frame = frameSize) {
  const page = await browser.newPage();
  await page.setViewport({
    width: frame.width / ratio, height: frame.height / ratio, deviceScaleFactor: ratio, isMobile: true,
    hasTouch: true,
  });
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  return { page, log };
}

export function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// Waits until `test` returns something truthy, asking every 25 ms; throws after `timeout` ms.
export async function until(what, test, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(25);
  }
}

// A chromium tab over puppeteer and the DevTools protocol: what the game page asks of any engine's
// tab (tests/web/engines/ has the others). With `userGesture` (puppeteer's way) every read of the
// page also gives it a user activation; without, reads go through raw Runtime.evaluate and only
// the touches, clicks and keys the test sends count, as on a phone.
export class ChromiumTab {
  constructor(page, log, { userGesture = true } = {}) {
    this.page = page;
    this.log = log;
    this.userGesture = userGesture;
  }

  async cdp() {
    if (!this.session) this.session = await this.page.createCDPSession();
    return this.session;
  }

  // Runs `fn(...args)` in the page and resolves to its value (JSON data), or throws its error.
  async evaluate(fn, ...args) {
    if (this.userGesture) return this.page.evaluate(fn, ...args);
    const reply = await (await this.cdp()).send('Runtime.evaluate', {
      expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true,
    });
    if (reply.exceptionDetails) {
      const { exception, text } = reply.exceptionDetails;
      throw new Error((exception && exception.description) || text);
    }
    return reply.result.value;
  }

  // `type` is touchStart, touchMove, touchEnd or touchCancel; `points` maps each finger still down
  // after it to where it is, in CSS pixels.
  async touch(type, points) {
    const touchPoints = Object.entries(points).map(([id, point]) => ({ id: Number(id), ...point }));
    await (await this.cdp()).send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // A click of the mouse at `point` (CSS pixels).
  async click(point) {
    await this.page.mouse.click(point.x, point.y);
  }

  async goto(url) {
    await this.page.goto(url, { waitUntil: 'load' });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
  }

  async back() {
    await this.page.goBack();
  }

  async url() {
    return this.page.url();
  }

  // The viewport as a PNG, in device pixels.
  async screenshot() {
    const { width, height } = await this.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    return Buffer.from(await this.page.screenshot({ clip: { x: 0, y: 0, width, height }, type: 'png' }));
  }

  async close() {
    await this.page.close();
  }
}

// The game page with its test bridge, in `page`: an engine's tab, or a puppeteer page of chromium
// (made into its tab here: reads with a user gesture, touches as real touch events).
export class GamePage {
  constructor(page, log) {
    this.tab = typeof page.createCDPSession === 'function' ? new ChromiumTab(page, log) : page;
    this.page = page;
    this.log = log ?? this.tab.log;
  }

  async open(url, flags = '') {
    await this.tab.goto(url + '?driver' + flags);
    await this.firstFrame();
  }

  async reload() {
    await this.tab.reload();
    await this.firstFrame();
  }

  async firstFrame() {
    await until('the first frame', () => this.tab.evaluate(() => !!window.vtFrames && window.vtFrames.count() > 0));
  }

  driver(line) {
    return this.tab.evaluate((command) => window.vtDriver(command), line);
  }

  async dump() {
    return JSON.parse(await this.driver('dump'));
  }

  async settings() {
    return JSON.parse(await this.driver('settings'));
  }

  // The class of the running screen's layer ("SplashScene", "GameSceneNew", ...).
  async screen() {
    const scene = (await this.dump()).scene;
    return scene && scene.children.length > 0 ? scene.children[0].class : '';
  }

  async waitForScreen(name, timeout) {
    await until('the ' + name + ' screen', async () => (await this.screen()) === name, timeout);
  }

  // Until the game's clock has passed `seconds`.
  async waitForGameTime(seconds) {
    await until(`game time ${seconds} s`, async () => (await this.dump()).time >= seconds);
  }

  // Until a fade between screens that starts now has ended: touches and keys wait for it.
  async waitForFade() {
    await this.waitForGameTime((await this.dump()).time + fadeSeconds);
  }

  async frames() {
    return this.tab.evaluate(() => window.vtFrames.count());
  }

  // Lets the game run `count` frames of its own.
  async waitFrames(count = 2) {
    const start = await this.frames();
    await until(count + ' frames', async () => (await this.frames()) >= start + count);
  }

  // Waits until the dump's nodes stop moving (a list sliding in, a fade), as a player would.
  async settle() {
    let last = '';
    await until('the screen to settle', async () => {
      const scene = JSON.stringify((await this.dump()).scene);
      const still = scene === last;
      last = scene;
      if (!still) await this.waitFrames(3);
      return still;
    });
  }

  // Where a point of the running scene (the dump's coordinates) is on the page, in CSS pixels, for
  // the page's viewport now: the frame is the viewport at the device's pixel ratio.
  async toPage(point) {
    const { width, height, ratio } = await this.tab.evaluate(() => ({
      width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
    }));
    const frame = { width: width * ratio, height: height * ratio };
    const scale = Math.max(frame.width / design.width, frame.height / design.height);
    const visible = { width: frame.width / scale, height: frame.height / scale };
    const origin = { x: (design.width - visible.width) / 2, y: (design.height - visible.height) / 2 };
    return { x: ((point.x - origin.x) * scale) / ratio, y: ((origin.y + visible.height - point.y) * scale) / ratio };
  }

  // Touches go to the page as the phone's touch screen would send them (in chromium through
  // Input.dispatchTouchEvent): `type` is touchStart, touchMove, touchEnd or touchCancel, and
  // `points` maps each finger still down after it to where it is, in scene points.
  async touch(type, points = {}) {
    const onPage = {};
    for (const [id, point] of Object.entries(points)) onPage[id] = await this.toPage(point);
    await this.tab.touch(type, onPage);
  }

  // A mouse click at a point of the scene, and the frames the game takes to hear it.
  async click(point) {
    await this.tab.click(await this.toPage(point));
    await this.waitFrames(2);
  }

  async touchDown(point) {
    await this.touch('touchStart', { 0: point });
    await this.waitFrames(1);
  }

  async touchMove(point) {
    await this.touch('touchMove', { 0: point });
    await this.waitFrames(1);
  }

  async touchUp() {
    await this.touch('touchEnd');
    await this.waitFrames(2);
  }

  async tap(point) {
    await this.touchDown(point);
    await this.touchUp();
  }

  // Down at `from`, `steps` moves to `to`; lifted, or taken away by the browser with `cancel`.
  async drag(from, to, { steps = 8, cancel = false } = {}) {
    await this.touchDown(from);
    for (let step = 1; step <= steps; step++) {
      await this.touchMove({ x: from.x + ((to.x - from.x) * step) / steps, y: from.y + ((to.y - from.y) * step) / steps });
    }
    if (cancel) {
      await this.touch('touchCancel');
      await this.waitFrames(2);
    } else {
      await this.touchUp();
    }
  }

  // Waits until every change of the store has reached IndexedDB.
  async storageSettled() {
    await until('the store to reach IndexedDB', () => this.tab.evaluate(() => !window.vtStore.isBusy()));
  }
}

// A fade between screens, with a frame to spare.
const fadeSeconds = 0.5 + 1 / 30;

// From the title through the menus by touch to the puzzle of `category` at `grid` x `grid`.
export async function playToPuzzle(game, category, grid) {
  await game.tap(imageCentre(await game.dump(), 'play_button_new_1.png'));
  await game.waitForScreen('HomeSceneNew');
  await game.settle();
  await game.tap(labelCentre(await game.dump(), category));
  await game.waitForScreen('LevelSelector');
  await game.settle();
  await game.tap(labelCentre(await game.dump(), 'Grid ' + grid));
  await game.waitForScreen('GameSceneNew');
  await game.waitForFade();
  await game.settle();
}

// --- reading a dump ------------------------------------------------------------------------------

export function visit(node, step) {
  step(node);
  for (const child of node.children) visit(child, step);
}

export function centre(node) {
  const [x, y, w, h] = node.bbox;
  return { x: x + w / 2, y: y + h / 2 };
}

// The centre of the first label or button of the scene that reads `text`.
export function labelCentre(dump, text) {
  let found = null;
  visit(dump.scene, (node) => {
    if (!found && (node.type === 'Label' || node.type === 'Button') && node.text === text) found = centre(node);
  });
  if (!found) throw new Error('no label "' + text + '" on the screen');
  return found;
}

// The centre of the first node of the scene showing the picture `image`.
export function imageCentre(dump, image) {
  let found = null;
  visit(dump.scene, (node) => {
    if (!found && node.image === image) found = centre(node);
  });
  if (!found) throw new Error('no ' + image + ' on the screen');
  return found;
}

// The puzzle on a game screen: letters by column and row (from the bottom), their centres, and
// the words still to find.
export function readPuzzle(dump) {
  const cells = [];
  let wordList = '';
  visit(dump.scene, (node) => {
    if (node.type !== 'Label') return;
    if (/^[A-Z]$/.test(node.text)) {
      cells.push({ at: centre(node), letter: node.text });
    } else if (!node.text.includes(':') && /[A-Z]/.test(node.text) && node.text.length > wordList.length) {
      wordList = node.text;
    }
  });
  const distinct = (values) => values.sort((a, b) => a - b).filter((v, i, all) => i === 0 || v - all[i - 1] > 1);
  const columns = distinct(cells.map((cell) => cell.at.x));
  const rows = distinct(cells.map((cell) => cell.at.y));
  const indexOf = (values, v) => values.findIndex((value) => Math.abs(value - v) <= 1);
  const size = columns.length;
  const letters = Array.from({ length: size }, () => Array(size).fill('?'));
  for (const cell of cells) letters[indexOf(columns, cell.at.x)][indexOf(rows, cell.at.y)] = cell.letter;
  return { size, letters, columns, rows, words: wordList.split(/\s+/).filter(Boolean) };
}

// The first and last cell's centres of a word on the board, or null.
export function locate(puzzle, word) {
  const steps = [[1, 0], [-1, 0], [0, 1], [0, -1], [1, 1], [-1, -1], [1, -1], [-1, 1]];
  const { size, letters } = puzzle;
  for (let x = 0; x < size; x++) {
    for (let y = 0; y < size; y++) {
      for (const [dx, dy] of steps) {
        const endX = x + dx * (word.length - 1);
        const endY = y + dy * (word.length - 1);
        if (endX < 0 || endY < 0 || endX >= size || endY >= size) continue;
        let spells = true;
        for (let i = 0; i < word.length && spells; i++) spells = letters[x + dx * i][y + dy * i] === word[i];
        if (spells) {
          return {
            from: { x: puzzle.columns[x], y: puzzle.rows[y] },
            to: { x: puzzle.columns[endX], y: puzzle.rows[endY] },
          };
        }
      }
    }
  }
  return null;
}

// How far two PNGs of the same size are apart: the share of pixels where some channel differs by
// more than `tolerance` (of 255), and the mean difference over all channels. Read in node
// (png.mjs); `browser` is no longer needed and is kept for the callers that pass it.
export async function compareImages(browser, first, second, tolerance = 48) {
  return imageDifference(first, second, tolerance);
}
