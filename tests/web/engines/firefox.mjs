// Firefox for the browser tests: Debian's firefox-esr in a window on the virtual display (headless,
// it refuses WebGL), driven over WebDriver BiDi by puppeteer-core.
//
// What differs from chromium, and why:
// - Touches are BiDi touch pointers: real, trusted touch events. BiDi has no touch cancel.
// - Reads go through BiDi's script.evaluate without a user activation (puppeteer's evaluate
//   gives one), so only the touches, clicks and keys the test sends count, as on a phone.
// - The audio preferences are pinned to what a phone does: no sound before the first user
//   activation.
//
// Environment: VT_FIREFOX (default firefox-esr, or firefox, on PATH).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { frameSize, puppeteer, serve } from '../browser.mjs';
import { desktopEnvironment } from './desktop.mjs';

function findFirefox() {
  if (process.env.VT_FIREFOX) return process.env.VT_FIREFOX;
  for (const name of ['firefox-esr', 'firefox']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (error) {
      // not this one
    }
  }
  throw new Error('no firefox on PATH: install Debian\'s firefox-esr or set VT_FIREFOX');
}

class FirefoxTab {
  constructor(page, log) {
    this.page = page;
    this.log = log;
    this.context = page.mainFrame().browsingContext;
    // The fingers down, by number: BiDi moves each finger as an input source of its own.
    this.down = new Map();
  }

  async evaluate(fn, ...args) {
    // JSON both ways: BiDi's own serialisation of values is more than the tests need.
    const expression = `Promise.resolve().then(() => (${fn})(...${JSON.stringify(args)}))` +
      '.then((value) => JSON.stringify(value === undefined ? null : value))';
    const { result } = await this.context.userContext.browser.session.send('script.evaluate', {
      expression, target: { context: this.context.id }, awaitPromise: true, resultOwnership: 'none',
      userActivation: false,
    });
    if (result.type === 'exception') throw new Error(result.exceptionDetails.text);
    return JSON.parse(result.result.value);
  }

  async touch(type, points) {
    if (type === 'touchCancel') throw new Error('WebDriver BiDi has no touch cancel');
    const sources = [];
    for (const id of new Set([...this.down.keys(), ...Object.keys(points)])) {
      const point = points[id];
      const was = this.down.get(id);
      let actions;
      if (!point) {
        actions = [{ type: 'pointerUp', button: 0 }];
      } else {
        const move = { type: 'pointerMove', x: Math.round(point.x), y: Math.round(point.y), origin: 'viewport', duration: 0 };
        if (!was) actions = [move, { type: 'pointerDown', button: 0 }];
        else if (was.x !== move.x || was.y !== move.y) actions = [move];
        else actions = [{ type: 'pause', duration: 0 }];
      }
      sources.push({ type: 'pointer', id: 'finger' + id, parameters: { pointerType: 'touch' }, actions });
      if (point) this.down.set(id, { x: Math.round(point.x), y: Math.round(point.y) });
      else this.down.delete(id);
    }
    await this.context.performActions(sources);
  }

  async click(point) {
    await this.page.mouse.click(Math.round(point.x), Math.round(point.y));
  }

  async goto(url) {
    this.down.clear();
    await this.page.goto(url, { waitUntil: 'load' });
  }

  async reload() {
    this.down.clear();
    await this.page.reload({ waitUntil: 'load' });
  }

  // Straight through BiDi: puppeteer's goBack waits for a navigation event that a step back to
  // the page's own history entry does not send.
  async back() {
    await this.context.traverseHistory(-1);
  }

  async url() {
    return this.evaluate(() => location.href);
  }

  async screenshot() {
    const { width, height } = await this.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    return Buffer.from(await this.page.screenshot({ clip: { x: 0, y: 0, width, height }, type: 'png' }));
  }

  async close() {
    await this.page.close();
  }
}

export const firefox = {
  name: 'Firefox',
  features: { trustedTouch: true, touchCancel: false },
  serve: () => serve(),

  async launch() {
    const profile = mkdtempSync(join(tmpdir(), 'vt-firefox-'));
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: findFirefox(), headless: false, userDataDir: profile,
      env: await desktopEnvironment(), protocolTimeout: 60000, defaultViewport: null,
      extraPrefsFirefox: {
        // Audible media and Web Audio wait for a user activation, as on a phone.
        'media.autoplay.default': 1,
        'media.autoplay.blocking_policy': 0,
        'media.autoplay.block-webaudio': true,
      },
    });
    return {
      async newTab(frame = frameSize) {
        const page = await browser.newPage();
        await page.setViewport({ width: frame.width, height: frame.height });
        const log = [];
        page.on('console', (message) => log.push(message.text()));
        page.on('pageerror', (error) => log.push('page error: ' + error.message));
        return new FirefoxTab(page, log);
      },
      async close() {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
      },
    };
  },
};
