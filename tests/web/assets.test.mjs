// The page's packed assets (./dev web): the font cut to the game's characters still has every
// character the game can show (the word list's, the texts' in Classes/ and plugins/, the
// digits), and the title's part holds what the title needs. No browser needed.
//   node --test tests/web/
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const siteDir = resolve(process.env.VT_WEB_SITE || join(root, 'build/web'));
const build = JSON.parse(readFileSync(join(siteDir, 'build-files.json'), 'utf8'));

// An asset's bytes as the page unpacks it.
function packed(name) {
  for (const [part, entries] of Object.entries(build.assets)) {
    const entry = entries.find(([file]) => file === name);
    if (entry) return { part, bytes: readFileSync(join(siteDir, part)).subarray(entry[1], entry[2]) };
  }
  return null;
}

// The characters a TrueType font maps to glyphs (its Unicode cmap, format 4 or 12).
function mappedCharacters(font) {
  const tables = font.readUInt16BE(4);
  let cmap = -1;
  for (let i = 0; i < tables; i++) {
    if (font.toString('latin1', 12 + i * 16, 16 + i * 16) === 'cmap') cmap = font.readUInt32BE(12 + i * 16 + 8);
  }
  assert.ok(cmap >= 0, 'the font has a cmap');
  const mapped = new Set();
  const subtables = font.readUInt16BE(cmap + 2);
  for (let i = 0; i < subtables; i++) {
    const platform = font.readUInt16BE(cmap + 4 + i * 8);
    const at = cmap + font.readUInt32BE(cmap + 4 + i * 8 + 4);
    const format = font.readUInt16BE(at);
    if (platform !== 0 && platform !== 3) continue;
    if (format === 4) {
      const segments = font.readUInt16BE(at + 6) / 2;
      const ends = at + 14;
      const starts = ends + segments * 2 + 2;
      const deltas = starts + segments * 2;
      const offsets = deltas + segments * 2;
      for (let s = 0; s < segments; s++) {
        const end = font.readUInt16BE(ends + s * 2);
        const start = font.readUInt16BE(starts + s * 2);
        const delta = font.readInt16BE(deltas + s * 2);
        const offset = font.readUInt16BE(offsets + s * 2);
        for (let c = start; c <= end && c !== 0xffff; c++) {
          const glyph = offset === 0 ? (c + delta) & 0xffff
            : font.readUInt16BE(offsets + s * 2 + offset + (c - start) * 2);
          if (glyph !== 0) mapped.add(c);
        }
      }
    } else if (format === 12) {
      const groups = font.readUInt32BE(at + 12);
      for (let g = 0; g < groups; g++) {
        const start = font.readUInt32BE(at + 16 + g * 12);
        const end = font.readUInt32BE(at + 20 + g * 12);
        for (let c = start; c <= end; c++) mapped.add(c);
      }
    }
  }
  return mapped;
}

function sourceFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.(cpp|hpp)$/.test(entry.name) ? [path] : [];
  });
}

// Every character the game can put on screen: its texts (string literals of the game and the
// plugins, escapes read as C++ reads them), the word list (categories and words), the digits.
function shownCharacters() {
  const characters = new Set('0123456789');
  const literal = /"((?:[^"\\\n]|\\.)*)"/g;
  for (const file of [...sourceFiles(join(root, 'Classes')), ...sourceFiles(join(root, 'plugins'))]) {
    const text = readFileSync(file, 'utf8').replace(/^\s*#\s*include.*$/gm, '').replace(/\/\/.*$/gm, '');
    for (const [, body] of text.matchAll(literal)) {
      const value = body.replace(/\\u([0-9a-fA-F]{4})/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
        .replace(/\\x([0-9a-fA-F]{2})/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
        .replace(/\\n|\\t/g, '').replace(/\\(.)/g, '$1');
      for (const character of value) characters.add(character);
    }
  }
  const words = JSON.parse(readFileSync(join(root, 'Resources/content/veka_tolmik_eng.json'), 'utf8'));
  const visit = (value) => {
    if (typeof value === 'string') for (const character of value) characters.add(character);
    else if (value && typeof value === 'object') for (const [key, inner] of Object.entries(value)) { visit(key); visit(inner); }
  };
  visit(words);
  return characters;
}

test('the cut font draws every character the game can show', () => {
  const font = packed('fonts/sans-regular.ttf');
  assert.ok(font, 'the font is packed');
  assert.equal(font.part, 'veka-tolmik.data', 'the font comes with the title');
  const mapped = mappedCharacters(font.bytes);
  const missing = [...shownCharacters()].filter((character) => !mapped.has(character.codePointAt(0)));
  assert.deepEqual(missing, [], 'characters the font cannot draw');
  const whole = readFileSync(join(root, 'Resources/fonts/sans-regular.ttf'));
  assert.ok(font.bytes.length * 10 < whole.length, `the cut is ${font.bytes.length} bytes of ${whole.length}`);
});

test('the font check sees a character the font lacks', () => {
  // The same reading of the whole font and of the cut one: the cut lacks what the whole has.
  const cut = mappedCharacters(packed('fonts/sans-regular.ttf').bytes);
  const whole = mappedCharacters(readFileSync(join(root, 'Resources/fonts/sans-regular.ttf')));
  assert.ok(whole.has(0x00e9) && !cut.has(0x00e9), 'é is in the whole font only');
  assert.ok(cut.has('A'.codePointAt(0)) && cut.has('7'.codePointAt(0)));
});

test('the title part holds the title screen\'s pictures, and the rest holds the others', () => {
  const title = new Set(build.assets['veka-tolmik.data'].map(([name]) => name));
  const source = readFileSync(join(root, 'Classes/SplashScene.cpp'), 'utf8');
  for (const [, picture] of source.matchAll(/"([a-z0-9_]+\.png)"/g)) {
    assert.ok(title.has(picture), picture + ' comes with the title');
  }
  const later = build.assets['veka-tolmik-more.data'].map(([name]) => name);
  assert.ok(later.includes('result_screen_background_image.png') && later.includes('win.ogg'));
  const arriving = String(packed('arriving.txt').bytes).trim().split('\n').map((line) => line.split(' '));
  assert.deepEqual(arriving.map(([name]) => name), later, 'every later file is announced');
  assert.ok(arriving.every(([name, ...size]) => size.length === (name.endsWith('.png') ? 2 : 0)),
    'a picture with its size');
});
