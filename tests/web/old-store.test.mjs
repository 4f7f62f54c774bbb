// The reader of the earlier build's store file (web/page/old-store.js), on files the desktop game
// writes (the same SQLite store the earlier browser build kept), and on damaged copies of them.
//   node --test tests/web/old-store.test.mjs
// VT_APP names the desktop executable (default build/release/app/veka-tolmik).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const app = resolve(process.env.VT_APP || join(root, 'build/release/app/veka-tolmik'));
const { readSettings } = createRequire(import.meta.url)(join(root, 'web/page/old-store.js'));

// Runs `lines` through the desktop game on a fresh store: the file's bytes and the store as the
// game reads it back (its `settings` command).
function storeWrittenBy(lines, edit) {
  const dir = mkdtempSync(join(tmpdir(), 'vt-old-store-'));
  try {
    const file = join(dir, 'settings.sqlite');
    execFileSync(app, ['--headless', '--settings', file, '--script', '-'],
      { input: lines.join('\n') + '\nquit\n', stdio: ['pipe', 'ignore', 'pipe'] });
    if (edit) edit(file);
    const printed = execFileSync(app, ['--headless', '--settings', file, '--script', '-'],
      { input: 'settings\nquit\n', encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
    return { bytes: new Uint8Array(readFileSync(file)), settings: JSON.parse(printed.trim().split('\n').pop()) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

function asObject(entries) {
  return Object.fromEntries([...entries].sort((a, b) => (a[0] < b[0] ? -1 : 1)));
}

// A deterministic stream of numbers in [0, 1).
function seeded(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

test('reads every setting the game wrote: many pages, values longer than a page, every type', () => {
  const lines = ['set total-coins int 250', 'set sounds-enabled bool false', 'set level-number int -2147483648',
    'set Level-1-Grid-5-grid string ' + JSON.stringify(Array.from({ length: 5 }, () => 'ABCDE'.split(''))),
    'set long-a string ' + 'a'.repeat(5000), 'set long-b string ' + 'é€'.repeat(3000)];
  for (let i = 0; i < 400; i++) lines.push(`set Level-${i}-Grid-7-time int ${i * 3}`);
  const { bytes, settings } = storeWrittenBy(lines);
  assert.ok(bytes.length > 10 * 4096, 'the file spans many pages: ' + bytes.length);
  const read = readSettings(bytes);
  assert.equal(read.skipped, 0);
  assert.deepEqual(asObject(read.entries), asObject(Object.entries(settings)));
});

test("rows of types the game does not write are skipped, the game's own kept", () => {
  const { bytes, settings } = storeWrittenBy(['set total-coins int 90', 'set sounds-enabled bool true'], (file) => {
    execFileSync('python3', ['-c', `
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.executemany("INSERT INTO settings VALUES (?, ?, ?)", [
    ('volume', 'real', 0.8), ('big', 'int', 5000000000), ('flag', 'bool', 2), ('blob', 'string', b'\\x00'),
    ('three', 'int', 'text')])
c.commit()
`, file]);
  });
  const read = readSettings(bytes);
  assert.equal(read.skipped, 5);
  assert.deepEqual(asObject(read.entries), asObject(Object.entries(settings)));
});

test('a damaged file is read or refused with an error, never anything else', { timeout: 60000 }, () => {
  const lines = ['set total-coins int 250', 'set long string ' + 'x'.repeat(9000)];
  for (let i = 0; i < 120; i++) lines.push(`set key-${i} string value-${i}`);
  const { bytes } = storeWrittenBy(lines);
  const random = seeded(7);
  const outcomes = { read: 0, refused: 0 };
  const attempt = (damaged) => {
    try {
      const read = readSettings(damaged);
      assert.ok(Array.isArray(read.entries));
      for (const [key] of read.entries) assert.equal(typeof key, 'string');
      outcomes.read += 1;
    } catch (error) {
      assert.ok(error instanceof Error, 'throws an Error, not ' + error);
      outcomes.refused += 1;
    }
  };
  for (let round = 0; round < 2000; round++) {
    const damaged = bytes.slice();
    for (let flips = 1 + Math.floor(random() * 4); flips > 0; flips--) {
      damaged[Math.floor(random() * damaged.length)] ^= 1 + Math.floor(random() * 255);
    }
    attempt(damaged);
  }
  for (let length = 0; length < bytes.length; length += 509) attempt(bytes.slice(0, length));
  // Pages that point at one another in a loop.
  const looped = bytes.slice();
  looped.set([0, 0, 0, 2], 4096 + 8);
  attempt(looped);
  assert.ok(outcomes.read > 0 && outcomes.refused > 0, JSON.stringify(outcomes));
});
