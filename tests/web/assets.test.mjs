// The page's packed assets (./dev web): the font cut to the game's characters still has every
// character the game can show (the word list's, the texts' in Classes/ and plugins/, the
// digits), and the title's part holds what the title needs, its pictures with the same pixels as
// their files. No browser needed.
//   node --test tests/web/
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { literalText, shownCharacters } from '../../web/tools/font-characters.mjs';
import { decodePng } from './png.mjs';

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

test('the cut font draws every character the game can show', () => {
  const font = packed('fonts/sans-regular.ttf');
  assert.ok(font, 'the font is packed');
  assert.equal(font.part, 'veka-tolmik.data', 'the font comes with the title');
  const mapped = mappedCharacters(font.bytes);
  const whole = readFileSync(join(root, 'Resources/fonts/sans-regular.ttf'));
  // What the whole font cannot draw either (the share text's emoji, for other apps) is not the
  // cut's to keep.
  const wholeMapped = mappedCharacters(whole);
  const shown = [...shownCharacters(root)].filter((character) => wholeMapped.has(character.codePointAt(0)));
  const missing = shown.filter((character) => !mapped.has(character.codePointAt(0)));
  assert.deepEqual(missing, [], 'characters the cut font cannot draw');
  for (const character of ['7', 'Q', '\u00b7', '\u2713']) {
    assert.ok(shown.includes(character), `${character} is among the characters looked for`);
  }
  assert.ok(font.bytes.length * 10 < whole.length, `the cut is ${font.bytes.length} bytes of ${whole.length}`);
});

test('C++ string literals are read as the compiler reads them', () => {
  const cases = [
    ['plain', 'plain'], ['\\xC2\\xB7', '\u00b7'], ['\\xE2\\x9C\\x93 done', '\u2713 done'], ['a\\"b', 'a"b'],
    ['tab\\tend', 'tabend'], ['\\u00e9t\\u00e9', '\u00e9t\u00e9'], ['caf\u00e9', 'caf\u00e9'],
  ];
  for (const [body, text] of cases) assert.equal(literalText(body), text, body);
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

test('the title part\'s pictures keep their pixels, stored for brotli to pack', () => {
  const pictures = build.assets['veka-tolmik.data'].map(([name]) => name).filter((name) => name.endsWith('.png'));
  assert.ok(pictures.length > 5);
  for (const name of pictures) {
    const { bytes } = packed(name);
    const original = decodePng(readFileSync(join(root, 'Resources', name)));
    const shipped = decodePng(bytes);
    assert.equal(`${shipped.width}x${shipped.height}`, `${original.width}x${original.height}`, name);
    assert.ok(shipped.rgba.equals(original.rgba), name + ' has the pixels of its file');
    // Stored, not deflated: a row a pixel wide costs its bytes and a filter byte at least.
    assert.ok(bytes.length > shipped.width * shipped.height * 4, name + ' is stored');
  }
});
