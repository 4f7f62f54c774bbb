// The settings store in a real browser (Debian's chromium, headless): one tab at a time, what the
// store does with records it did not write and with the earlier build's SQLite store, the clock
// across a reload and a full disk. store-kills.test.mjs kills the browser right after a find.
//   node --test tests/web/store.test.mjs
// VT_APP names the desktop executable that writes the earlier build's store file (default
// build/release/app/veka-tolmik); see browser.mjs for the rest.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { closeSync, mkdtempSync, openSync, readFileSync, rmSync, writeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { GamePage, launchBrowser, newPhonePage, readPuzzle, serve, sharedBrowser, until, visit } from './browser.mjs';
import {
  choosePuzzle, findWord, gameNotices, keepAdsAway, openGame, seed, shownMessage, storeNotice,
} from './store-pages.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const app = resolve(process.env.VT_APP || join(root, 'build/release/app/veka-tolmik'));
const otherTab = 'Veka Tolmik is open in another tab';
const lostText = 'Some saved progress could not be read';
// Where the earlier build kept its SQLite store: emscripten's IDBFS, a database named after the
// folder, one record per file.
const oldDatabase = '/persist';
const oldStorePath = '/persist/vekatolmik/veka-tolmik/settings.sqlite';

// The store file the earlier build wrote, made by the desktop game: the same SQLite store.
function earlierStoreFile(lines) {
  const dir = mkdtempSync(join(tmpdir(), 'vt-old-store-'));
  try {
    const file = join(dir, 'settings.sqlite');
    execFileSync(app, ['--headless', '--settings', file, '--script', '-'],
      { input: lines.join('\n') + '\nquit\n', stdio: ['pipe', 'ignore', 'pipe'] });
    return readFileSync(file);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// IndexedDB of the page's origin, before the game's page opens there.
async function onOrigin(browser, server, work, ...args) {
  const page = await browser.newPage();
  try {
    await page.goto(server.url + 'build-files.json');
    return await page.evaluate(work, ...args);
  } finally {
    await page.close();
  }
}

// What the earlier build's IDBFS database held: a record per folder and file under /persist,
// `files` maps a path to its contents (base64; null for a record without contents).
function putEarlierStore(database, files) {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(database, 21);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      for (const folder of ['/persist', '/persist/vekatolmik', '/persist/vekatolmik/veka-tolmik']) {
        store.put({ timestamp: new Date(), mode: 16877 }, folder);
      }
      for (const [path, base64] of Object.entries(files)) {
        const record = { timestamp: new Date(), mode: 33188 };
        if (base64 !== null) record.contents = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        store.put(record, path);
      }
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  });
}

// The earlier build's record of `path`, contents as base64 ('' without any), or null; looking
// makes no database where there is none.
function readEarlierRecord(database, path) {
  return new Promise((resolve) => {
    const request = indexedDB.open(database);
    request.onupgradeneeded = () => request.transaction.abort();
    request.onerror = () => resolve(null);
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onsuccess = () => {
        db.close();
        const record = get.result;
        if (!record) resolve(null);
        else resolve(record.contents ? btoa(String.fromCharCode(...record.contents)) : '');
      };
    };
  });
}

// Records of this build's store, as another program or a damaged profile could leave them:
// [key, value] pairs, keys of any kind.
function putStoreRecords(records) {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('veka-tolmik', 1);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('settings');
      request.result.createObjectStore('meta');
      request.result.createObjectStore('set-aside', { autoIncrement: true });
    };
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(['settings', 'meta'], 'readwrite');
      for (const [key, value] of records) transaction.objectStore('settings').put(value, key);
      // The earlier build's store was looked for already.
      transaction.objectStore('meta').put({ from: null }, 'migration');
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  });
}

// How many records the store set aside, and the keys it holds that are not strings.
function storeLeftovers() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('veka-tolmik');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(['settings', 'set-aside']);
      const aside = transaction.objectStore('set-aside').getAll();
      const keys = transaction.objectStore('settings').getAllKeys();
      transaction.oncomplete = () => {
        db.close();
        resolve({
          setAside: aside.result.map((record) => record.key).sort(),
          otherKeys: keys.result.filter((key) => typeof key !== 'string').map((key) => JSON.stringify(key)),
        });
      };
    };
  });
}

const earlierStore = () => earlierStoreFile(['set total-coins int 250', 'set sounds-enabled bool false',
  // Long enough to run over onto an overflow page of the file.
  'set Level-1-Grid-5-word_vector string ' + JSON.stringify(Array.from({ length: 80 }, (_, i) => ({
    word: 'WORD' + i, x: i % 5, y: 0, dir: 'right',
  })))]).toString('base64');

// What a first visit of this build finds in the browser, and what the player must see of it.
const storeCases = [
  {
    name: "the earlier build's store is copied, once, and odd records beside it are left alone",
    prepare: (browser, server) => onOrigin(browser, server, putEarlierStore, oldDatabase, {
      [oldStorePath]: earlierStore(),
      // A record without contents, and a file the game never wrote.
      [oldStorePath + '-journal']: null,
      '/persist/notes.txt': btoa('not ours'),
    }),
    coins: 250, sounds: false, lost: false,
  },
  {
    name: "an earlier build's store without contents is left as it was, and the store works",
    prepare: (browser, server) => onOrigin(browser, server, putEarlierStore, oldDatabase, { [oldStorePath]: null }),
    coins: 100, lost: true,
  },
  {
    name: "a damaged earlier build's store is left as it was, and the store works",
    prepare: (browser, server) => onOrigin(browser, server, putEarlierStore, oldDatabase, {
      [oldStorePath]: Buffer.from(earlierStore(), 'base64').subarray(0, 3000).toString('base64'),
    }),
    coins: 100, lost: true,
  },
  {
    name: 'settings of no kind the game stores are set aside, and keys that are not settings left alone',
    prepare: (browser, server) => onOrigin(browser, server, putStoreRecords, [
      ['total-coins', 345], ['sounds-enabled', false], ['level-mode', { mode: 'Grid-7' }], ['gridsize', 6.5],
      ['Level-1-Grid-5-time', 2 ** 40], [7, 'x'], [['a', 1], 'y'],
    ]),
    coins: 345, sounds: false, lost: true,
    setAside: ['Level-1-Grid-5-time', 'gridsize', 'level-mode'], otherKeys: ['7', '["a",1]'],
  },
];

describe('the store in chromium', () => {
  const shared = sharedBrowser();

  test('one tab holds the game: another says so, takes it over when asked, and nothing either found is lost',
    async () => {
      const first = await openGame(shared.server, shared.chromium.browser, '&start=game');
      let second = null;
      try {
        const [firstWord] = readPuzzle(await first.dump()).words;
        await findWord(first, firstWord);
        await first.driver('set total-coins int 345');
        await first.storageSettled();

        const { page, log } = await newPhonePage(shared.chromium.browser);
        second = new GamePage(page, log);
        await page.goto(shared.server.url + `?driver&seed=${seed}&start=game`, { waitUntil: 'load' });
        assert.equal(await until('the other tab to be named', () => shownMessage(page)), otherTab);
        assert.equal(await page.evaluate(() => window.vtFrames.count()), 0, 'the second tab started the game');

        await page.click('#message button');
        await second.firstFrame();
        assert.equal(await until('the first tab to give the game up', () => shownMessage(first.page)), otherTab);
        const taken = await second.settings();
        assert.equal(taken['total-coins'], 345, 'the second tab plays on from what the first stored');
        const foundKey = Object.keys(taken).find((key) => key.endsWith('-found_word_vector'));
        assert.ok(foundKey && taken[foundKey].includes(firstWord), firstWord + ' came over');

        // The first tab writes no more over what the second plays.
        await first.driver('set total-coins int 1');
        await keepAdsAway(second);
        const [secondWord] = readPuzzle(await second.dump()).words;
        await findWord(second, secondWord);
        await second.storageSettled();
        await second.reload();
        const kept = await second.settings();
        assert.equal(kept['total-coins'], 345);
        assert.ok(kept[foundKey].includes(firstWord) && kept[foundKey].includes(secondWord),
          `both tabs' words are kept: ${kept[foundKey]}`);

        // And back: the first tab's button takes the game again (a tab in the background takes
        // no clicks).
        await first.page.bringToFront();
        await Promise.all([first.page.waitForNavigation({ waitUntil: 'load' }), first.page.click('#message button')]);
        await first.firstFrame();
        assert.equal(await until('the second tab to give the game up', () => shownMessage(page)), otherTab);
        assert.ok((await first.settings())[foundKey].includes(secondWord), 'the first tab goes on from the second');
      } finally {
        await second?.page.close();
        await first.page.close();
      }
    });

  test('a tab that holds the game but does not answer (frozen, or an older page) has it taken by force', async () => {
    // The lock held by a page of the origin that never answers over the channel.
    const silent = await shared.chromium.browser.newPage();
    const { page, log } = await newPhonePage(shared.chromium.browser);
    try {
      await silent.goto(shared.server.url + 'build-files.json');
      await silent.evaluate(() => {
        window.vtLockLost = false;
        navigator.locks.request('veka-tolmik', () => new Promise(() => {}))
          .catch(() => { window.vtLockLost = true; });
      });
      const game = new GamePage(page, log);
      await page.bringToFront();
      await page.goto(shared.server.url + `?driver&seed=${seed}`, { waitUntil: 'load' });
      assert.equal(await until('the other tab to be named', () => shownMessage(page)), otherTab);
      await page.click('#message button');
      await game.firstFrame();
      assert.ok(await silent.evaluate(() => window.vtLockLost), 'the silent page lost the lock');
      assert.ok(log.some((line) => /did not hand it over: taking it/.test(line)), log.join('\n'));
    } finally {
      await page.close();
      await silent.close();
    }
  });

  // The game stores its clock every 5 s, and the page has it store the clock again as it may be
  // going (pagehide, beforeunload): a reload gives back at most the second that may tick meanwhile.
  test('the clock is stored as the page goes, and a reload after 15 s of play keeps it as it was shown',
    async () => {
      const game = await openGame(shared.server, shared.chromium.browser);
      try {
        await choosePuzzle(game, { level: 5, category: 'MOVIES', grid: 6, minutes: 2 });
        await game.page.goto(shared.server.url + `?driver&seed=${seed}&start=game`, { waitUntil: 'load' });
        await game.firstFrame();
        const start = (await game.dump()).time;
        const shownClock = async () => {
          let clock = null;
          visit((await game.dump()).scene, (node) => {
            if (node.type === 'Label' && /^\d\d : \d\d$/.test(node.text)) clock = node.text;
          });
          assert.ok(clock, 'the game screen shows its clock');
          return Number(clock.slice(0, 2)) * 60 + Number(clock.slice(5, 7));
        };
        // What IndexedDB holds, not what the game serves from memory.
        const storedClock = async () => {
          await game.storageSettled();
          return game.page.evaluate(() => new Promise((resolve) => {
            const request = indexedDB.open('veka-tolmik');
            request.onsuccess = () => {
              const get = request.result.transaction('settings').objectStore('settings').get('Level-5-Grid-6-time');
              get.onsuccess = () => resolve(get.result);
            };
          }));
        };
        // Three seconds after the clock was last stored on its own, the page signals that it may go.
        for (const [event, seconds] of [['beforeunload', 8.4], ['pagehide', 13.4]]) {
          await game.waitForGameTime(start + seconds);
          const shown = await shownClock();
          await game.page.evaluate((type) => window.dispatchEvent(new Event(type)), event);
          const stored = await storedClock();
          assert.ok(stored <= shown && stored >= shown - 1, `${event}: stored ${stored} s, shown ${shown} s`);
        }

        await game.waitForGameTime(start + 15);
        const shown = await shownClock();
        await game.reload();
        const stored = (await game.settings())['Level-5-Grid-6-time'];
        assert.ok(stored <= shown && stored >= shown - 1, `stored ${stored} s, shown ${shown} s before the reload`);
      } finally {
        await game.page.close();
      }
    });
});

describe('what a first visit finds in the store', () => {
  let server;
  before(async () => { server = await serve(); });
  after(async () => { await server?.close(); });

  for (const storeCase of storeCases) {
    test(storeCase.name, async () => {
      const chromium = await launchBrowser();
      try {
        await storeCase.prepare(chromium.browser, server);
        const earlier = await onOrigin(chromium.browser, server, readEarlierRecord, oldDatabase, oldStorePath);
        const game = await openGame(server, chromium.browser);
        const settings = await game.settings();
        assert.equal(settings['total-coins'], storeCase.coins, 'the coins: ' + JSON.stringify(settings));
        if (storeCase.sounds !== undefined) assert.equal(settings['sounds-enabled'], storeCase.sounds);
        assert.deepEqual(gameNotices(await game.dump()), storeCase.lost ? [lostText] : [],
          'what the player is told');

        // The store works: a write is there after a reload, and nothing is said again.
        await game.driver('set total-coins int 260');
        await game.storageSettled();
        await game.reload();
        assert.equal((await game.settings())['total-coins'], 260, 'a write after the start is kept');
        assert.deepEqual(gameNotices(await game.dump()), [], 'said once');

        if (storeCase.setAside) {
          const leftovers = await onOrigin(chromium.browser, server, storeLeftovers);
          assert.deepEqual(leftovers.setAside, storeCase.setAside);
          assert.deepEqual(leftovers.otherKeys.sort(), storeCase.otherKeys.sort());
        }
        // The earlier build's store is never changed.
        assert.equal(await onOrigin(chromium.browser, server, readEarlierRecord, oldDatabase, oldStorePath), earlier);
        await game.page.close();
      } finally {
        await chromium.close();
      }
    });
  }
});

// Fills the file system of `folder` to its last byte with one file, which it returns.
function fillFileSystem(folder) {
  const filler = join(folder, 'filler');
  const file = openSync(filler, 'w');
  try {
    for (const size of [1 << 20, 4096, 1]) {
      const chunk = Buffer.alloc(size);
      try {
        for (;;) writeSync(file, chunk);
      } catch (error) {
        if (error.code !== 'ENOSPC') throw error;
      }
    }
  } finally {
    closeSync(file);
  }
  return filler;
}

test('with the disk full the page says progress is not being saved, and saves all of it once there is room',
  async (t) => {
    // The profile lies on a small file system of its own that the test can fill.
    const mountPoint = mkdtempSync(join(tmpdir(), 'vt-full-disk-'));
    try {
      execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=96m,mode=0700', 'tmpfs', mountPoint], { stdio: 'pipe' });
    } catch (error) {
      rmSync(mountPoint, { recursive: true, force: true });
      t.skip('cannot mount a small tmpfs for the browser profile here (' +
        String(error.stderr || error.message).trim() + '); it runs as root, as in CI');
      return;
    }
    const server = await serve();
    let chromium = null;
    try {
      chromium = await launchBrowser({ profile: join(mountPoint, 'profile') });
      const game = await openGame(server, chromium.browser, '&start=game');
      const [word] = readPuzzle(await game.dump()).words;
      const filler = fillFileSystem(mountPoint);

      await findWord(game, word);
      await game.driver('set total-coins int 345');
      // A record as large as many puzzles, so the disk is sure to be short of room.
      await game.driver('set test-record string ' + 'x'.repeat(256 * 1024));
      assert.equal(await until('the notice', () => storeNotice(game.page)),
        'Progress is not being saved: storage is full');
      assert.ok(await game.page.evaluate(() => window.vtStore.isBusy()), 'the changes wait to be stored');

      rmSync(filler);
      await until('the notice to go', async () => (await storeNotice(game.page)) === '', 60000);
      await game.storageSettled();
      await game.reload();
      const kept = await game.settings();
      assert.equal(kept['total-coins'], 345);
      assert.equal(kept['test-record'].length, 256 * 1024);
      const found = Object.keys(kept).find((key) => key.endsWith('-found_word_vector'));
      assert.ok(found && kept[found].includes(word), word + ' is kept');
    } finally {
      await chromium?.close();
      await server.close();
      execFileSync('umount', [mountPoint]);
      rmSync(mountPoint, { recursive: true, force: true });
    }
  });
