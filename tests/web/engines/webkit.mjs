// WebKit for the browser tests: WebKitGTK's MiniBrowser in a window on the virtual display, driven
// by WebKitWebDriver over W3C WebDriver. Each tab is a session of its own (a browser of its own,
// its data kept for the session: reloads and the offline copy hold, a new tab starts empty); the
// driver holds one session at a time.
//
// What differs from the other engines, and why:
// - Touches are touch events made in the page (document.createTouch): WebDriver's touch pointer
//   arrives there as mouse events. The game cannot tell them apart, but the browser can: they
//   are untrusted, so they give the page no user activation: they cannot let it sound, and
//   WebKit's back skips a history entry the page made in them. A click is WebDriver's mouse,
//   which is trusted.
// - WebDriver does not pass the page's console on: the page is served with a small script first
//   in its head that keeps the console's lines for the tab to collect with every read.
// - The window's header takes part of its height: the window is sized so the viewport is the frame.
//
// Environment: VT_WEBKIT_DRIVER (default WebKitWebDriver on PATH), VT_MINIBROWSER (default
// Debian's /usr/lib/<arch>/webkit2gtk-4.1/MiniBrowser).
import {
  copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { frameSize, serve, siteDir } from '../browser.mjs';
import { desktopEnvironment } from './desktop.mjs';
import { startWebDriver } from './webdriver.mjs';

function findMiniBrowser() {
  if (process.env.VT_MINIBROWSER) return process.env.VT_MINIBROWSER;
  for (const arch of existsSync('/usr/lib') ? readdirSync('/usr/lib') : []) {
    const path = join('/usr/lib', arch, 'webkit2gtk-4.1/MiniBrowser');
    if (existsSync(path)) return path;
  }
  throw new Error('no MiniBrowser: install Debian\'s libwebkit2gtk-4.1-0 and webkit2gtk-driver, or set VT_MINIBROWSER');
}

// Kept first in the page's head: the console's lines, for the tab to collect. A file of its own:
// the page's Content-Security-Policy runs no inline script.
const consoleKeeperName = 'vt-console.js';
const consoleKeeper = `(function () {
  var lines = window.vtConsole = [];
  ['log', 'info', 'warn', 'error', 'debug'].forEach(function (level) {
    var original = console[level];
    console[level] = function () {
      lines.push(Array.prototype.map.call(arguments, String).join(' '));
      return original.apply(console, arguments);
    };
  });
  window.addEventListener('error', function (event) { lines.push('page error: ' + event.message); });
  window.addEventListener('unhandledrejection', function (event) { lines.push('page error: ' + event.reason); });
})();
`;

// Serves a copy of the page in `dir` whose head keeps the console's lines; every other file is
// the build's own, copied (the server follows no symlink out of its folder). The copy's list and
// its offline copy's sizes name the changed page and the keeper.
async function serveKeepingConsole(dir = siteDir) {
  const copy = mkdtempSync(join(tmpdir(), 'vt-webkit-site-'));
  const build = JSON.parse(readFileSync(join(dir, 'build-files.json'), 'utf8'));
  for (const name of Object.keys(build.files)) {
    mkdirSync(dirname(join(copy, name)), { recursive: true });
    if (name === 'index.html') continue;
    copyFileSync(join(dir, name), join(copy, name));
    // The files changed below have no brotli form here: the server sends them gzipped.
    if (name !== 'sw.js' && existsSync(join(dir, name + '.br'))) {
      copyFileSync(join(dir, name + '.br'), join(copy, name + '.br'));
    }
  }
  const page = readFileSync(join(dir, 'index.html'), 'utf8')
    .replace('<head>', `<head>\n<script src="${consoleKeeperName}"></script>`);
  writeFileSync(join(copy, 'index.html'), page);
  writeFileSync(join(copy, consoleKeeperName), consoleKeeper);
  const sizes = { './': Buffer.byteLength(page), [consoleKeeperName]: Buffer.byteLength(consoleKeeper) };
  build.files['index.html'] = sizes['./'];
  build.files[consoleKeeperName] = sizes[consoleKeeperName];
  writeFileSync(join(copy, 'build-files.json'), JSON.stringify(build));
  const worker = readFileSync(join(dir, 'sw.js'), 'utf8').replace(/var FILES = (\{.*\});/, (line, files) =>
    `var FILES = ${JSON.stringify({ ...JSON.parse(files), ...sizes })};`);
  writeFileSync(join(copy, 'sw.js'), worker);
  const server = await serve(copy);
  return {
    url: server.url,
    close: async () => {
      await server.close();
      rmSync(copy, { recursive: true, force: true });
    },
  };
}

// Runs in the page: sends a touch event of `type` to the canvas, `fingers` being the fingers down
// after it (by number, in CSS pixels), as a touch screen reports them.
function dispatchTouches(type, fingers) {
  const canvas = document.getElementById('canvas');
  const before = window.vtTouches || {};
  const make = (id, point) => document.createTouch(window, canvas, Number(id), point.x, point.y, point.x, point.y);
  const after = {};
  const changed = [];
  for (const [id, point] of Object.entries(fingers)) {
    after[id] = make(id, point);
    const was = before[id];
    if (!was || was.pageX !== point.x || was.pageY !== point.y) changed.push(after[id]);
  }
  for (const [id, was] of Object.entries(before)) {
    if (!(id in after)) changed.push(make(id, { x: was.pageX, y: was.pageY }));
  }
  window.vtTouches = after;
  const list = (touches) => document.createTouchList(...touches);
  const down = Object.values(after);
  canvas.dispatchEvent(new TouchEvent(type.toLowerCase(), {
    bubbles: true, cancelable: true, touches: list(down), targetTouches: list(down), changedTouches: list(changed),
  }));
}

class WebKitTab {
  constructor(session, closed) {
    this.session = session;
    this.closed = closed;
    this.log = [];
  }

  async evaluate(fn, ...args) {
    const answer = await this.session.executeAsync(`
      const done = arguments[arguments.length - 1];
      const collect = () => (window.vtConsole ? window.vtConsole.splice(0) : []);
      Promise.resolve().then(() => (${fn})(...${JSON.stringify(args)})).then(
        (value) => done({ value: value === undefined ? null : value, console: collect() }),
        (error) => done({ error: String((error && error.message) || error), console: collect() }));`);
    this.log.push(...answer.console);
    if ('error' in answer) throw new Error(answer.error);
    return answer.value;
  }

  // Touch events take whole CSS pixels here.
  async touch(type, points) {
    const fingers = {};
    for (const [id, point] of Object.entries(points)) fingers[id] = { x: Math.round(point.x), y: Math.round(point.y) };
    await this.evaluate(dispatchTouches, type, fingers);
  }

  async click(point) {
    await this.session.performActions([{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', x: Math.round(point.x), y: Math.round(point.y), origin: 'viewport', duration: 0 },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ],
    }]);
  }

  goto(url) {
    return this.session.navigate(url);
  }

  reload() {
    return this.session.refresh();
  }

  back() {
    return this.session.back();
  }

  url() {
    return this.session.url();
  }

  screenshot() {
    return this.session.screenshot();
  }

  close() {
    this.closed();
    return this.session.close();
  }
}

export const webkit = {
  name: 'WebKit',
  features: { trustedTouch: false, touchCancel: true },
  serve: serveKeepingConsole,

  async launch() {
    const driver = await startWebDriver(process.env.VT_WEBKIT_DRIVER || 'WebKitWebDriver', await desktopEnvironment());
    const binary = findMiniBrowser();
    const open = new Set();
    return {
      // A tab showing `frame` CSS pixels at one device pixel each.
      async newTab(frame = frameSize) {
        const session = await driver.newSession({
          browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary, args: ['--automation'] },
        });
        const tab = new WebKitTab(session, () => open.delete(tab));
        open.add(tab);
        await session.setWindowRect({ width: frame.width, height: frame.height });
        const inner = await tab.evaluate(() => ({ width: innerWidth, height: innerHeight }));
        await session.setWindowRect({
          width: 2 * frame.width - inner.width, height: 2 * frame.height - inner.height,
        });
        return tab;
      },
      async close() {
        for (const tab of open) await tab.close().catch(() => {});
        await driver.close();
      },
    };
  },
};
