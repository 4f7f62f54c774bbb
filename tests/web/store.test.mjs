// The settings store in a real browser (Debian's chromium, headless): one tab at a time, what the
// store does with records it did not write and with the earlier build's SQLite store, the clock
// across a reload, a full disk, and the browser killed right after a word is found.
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
import {
  GamePage, launchBrowser, locate, newPhonePage, readPuzzle, serve, sleep, until, visit,
} from './browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const app = resolve(process.env.VT_APP || join(root, 'build/release/app/veka-tolmik'));
const seed = 7;
const otherTab = 'Veka Tolmik is open in another tab';
const lostText = 'Some saved progress could not be read';
// Where the earlier build kept its SQLite store: emscripten's IDBFS, a database named after the
// folder, one record per file.
const oldDatabase = '/persist';
const oldStorePath = '/persist/vekatolmik/veka-tolmik/settings.sqlite';

async function openGame(server, browser, flags = '') {
  const { page, log } = await newPhonePage(browser);
  const game = new GamePage(page, log);
  await game.open(server.url, `&seed=${seed}` + flags);
  // No ad comes over the screens under test.
  for (const placement of ['launch', 'ingame', 'banner']) await game.driver(`ads ${placement} never`);
  return game;
}

// The page's full-screen message, or '' while none shows.
function shownMessage(page) {
  return page.$eval('#message', (box) => (getComputedStyle(box).display !== 'none'
    ? box.querySelector('.text').textContent : ''));
}

// The store's notice at the top of the page, or '' while none shows.
function storeNotice(page) {
  return page.evaluate(() => {
    const notice = document.getElementById('store-notice');
    return notice && notice.style.display !== 'none' ? notice.textContent : '';
  });
}

// The texts of the game's notices about saved progress, over every screen.
function gameNotices(dump) {
  const texts = [];
  for (const overlay of dump.overlays) {
    visit(overlay, (node) => {
      if (node.type === 'Label' && /rogress/.test(node.text)) texts.push(node.text);
    });
  }
  return texts;
}

// The category and grid the next game screen plays, chosen as the menus would.
async function choosePuzzle(game, { level, category, grid, minutes }) {
  for (const line of [`set level-number int ${level}`, `set level-category string ${category}`,
    `set level-mode string Grid-${grid}`, `set gridsize int ${grid + 1}`, `set current-level-max-time int ${minutes}`,
    'set current-level-time int 0']) {
    await game.driver(line);
  }
  await game.storageSettled();
}

async function findWord(game, word) {
  const path = locate(readPuzzle(await game.dump()), word);
  assert.ok(path, word + ' is on the board');
  await game.drag(path.from, path.to, { steps: 2 });
}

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
  let server;
  let chromium;

  before(async () => {
    server = await serve();
    chromium = await launchBrowser();
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('one tab holds the game: another says so, takes it over when asked, and nothing either found is lost',
    async () => {
      const first = await openGame(server, chromium.browser, '&start=game');
      let second = null;
      try {
        const [firstWord] = readPuzzle(await first.dump()).words;
        await findWord(first, firstWord);
        await first.driver('set total-coins int 345');
        await first.storageSettled();

        const { page, log } = await newPhonePage(chromium.browser);
        second = new GamePage(page, log);
        await page.goto(server.url + `?driver&seed=${seed}&start=game`, { waitUntil: 'load' });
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
        for (const placement of ['launch', 'ingame', 'banner']) await second.driver(`ads ${placement} never`);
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

  test('a reload after 15 s of play keeps the clock within 5 s of the one shown', async () => {
    const game = await openGame(server, chromium.browser);
    try {
      await choosePuzzle(game, { level: 5, category: 'MOVIES', grid: 6, minutes: 2 });
      await game.page.goto(server.url + `?driver&seed=${seed}&start=game`, { waitUntil: 'load' });
      await game.firstFrame();
      const start = (await game.dump()).time;
      await game.waitForGameTime(start + 15);
      let clock = null;
      visit((await game.dump()).scene, (node) => {
        if (node.type === 'Label' && /^\d\d : \d\d$/.test(node.text)) clock = node.text;
      });
      assert.ok(clock, 'the game screen shows its clock');
      const shown = Number(clock.slice(0, 2)) * 60 + Number(clock.slice(5, 7));
      await game.reload();
      const stored = (await game.settings())['Level-5-Grid-6-time'];
      assert.ok(stored !== undefined, 'the clock was stored');
      assert.ok(stored >= shown && stored - shown <= 5, `stored ${stored} s, shown ${shown} s before the reload`);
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

// The browser's whole process group killed 0, 10, 25 and 50 ms after the touch that finds a word
// lifts, 20 times each, and started again on the same profile: whenever the frame that found the
// word was drawn before the kill (the page said so as that frame ended), the word must be in the
// store.
test('a word found is kept when the browser is killed any time after the frame that found it', async () => {
  const delays = [0, 10, 25, 50];
  const roundsPerDelay = 20;
  const categories = ['ANIMALS', 'COUNTRIES', 'CELEBRITIES', 'CHARACTERS', 'MOVIES', 'SONGS', 'BRANDS', 'SCIENCE'];
  const server = await serve();
  const profile = mkdtempSync(join(tmpdir(), 'vt-killed-'));
  const tally = new Map(delays.map((delay) => [delay, { rounds: 0, drawn: 0, kept: 0, keptWhenDrawn: 0 }]));
  const lost = [];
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
    for (const placement of ['launch', 'ingame', 'banner']) await game.driver(`ads ${placement} never`);
  };
  const foundKey = () => `Level-${level}-Grid-12-found_word_vector`;
  const judge = (round, settings) => {
    const kept = (settings[round.key] || '').includes(`"word":"${round.word}"`);
    const counts = tally.get(round.delay);
    counts.rounds += 1;
    counts.drawn += round.drawn ? 1 : 0;
    counts.kept += kept ? 1 : 0;
    counts.keptWhenDrawn += kept && round.drawn ? 1 : 0;
    if (round.drawn && !kept) lost.push(`${round.word} killed ${round.delay} ms after its find`);
  };

  try {
    let game = await start();
    await game.open(server.url, `&seed=${seed}`);
    await nextPuzzle(game);
    let previous = null;
    for (let round = 0; round < delays.length * roundsPerDelay; round++) {
      const delay = delays[round % delays.length];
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
      process.kill(-chromium.browser.process().pid, 'SIGKILL');
      previous = { word, delay, drawn, key: foundKey() };
      await until('the browser to end', () => chromium.browser.process().exitCode !== null ||
        chromium.browser.process().signalCode !== null);
      chromium = await launchBrowser({ profile });
      game = await start();
    }
    await openPuzzle(game);
    judge(previous, await game.settings());
  } finally {
    await chromium.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  const figures = delays.map((delay) => {
    const { rounds, drawn, kept, keptWhenDrawn } = tally.get(delay);
    return `${delay} ms: kept ${kept}/${rounds}, the find's frame drawn in ${drawn}, of those kept ${keptWhenDrawn}`;
  });
  console.log('kills after a find: ' + figures.join('; '));
  assert.deepEqual(lost, [], 'words lost although their frame was drawn (' + figures.join('; ') + ')');
});
