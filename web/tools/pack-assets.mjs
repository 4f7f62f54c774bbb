// Packs the game's assets for the page in two parts: veka-tolmik.data holds what the title needs
// (the files FIRST_LIST names: the font, the word list, the title's pictures), downloaded with the
// code; veka-tolmik-more.data holds the rest (the other pictures, the sounds), downloaded after
// the first frame. OUT_DIR/assets.json says where each file lies in its part, and the first part
// carries arriving.txt: every later file, a picture's with its pixel size, so a screen built
// before the rest came is laid out as it will be drawn and a sound not there yet is no fault
// (see ArrivingFiles).
//   node web/tools/pack-assets.mjs RESOURCES_DIR FONT FIRST_LIST OUT_DIR
// FONT replaces fonts/sans-regular.ttf (the build's cut of it). README.md is not packed.
//
// The title's pictures go in with their pixels stored rather than deflated: the page's download
// is brotli, which packs stored rows about a quarter smaller than PNG's own deflate does (and
// the decode has nothing to inflate). Each picture's rows are filtered with the one PNG filter
// that brotli packs smallest for it (the metallic background's gradients halve with "Sub"); the
// pixels are the same. The later part's keep their files: they would take ten times the memory
// in the page.
import { mkdirSync, readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { brotliCompressSync, constants, deflateSync, inflateSync } from 'node:zlib';

const [resources, font, firstList, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node web/tools/pack-assets.mjs RESOURCES_DIR FONT FIRST_LIST OUT_DIR');
  process.exit(2);
}

const fontName = 'fonts/sans-regular.ttf';
const arrivingName = 'arriving.txt';

function listFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? listFiles(path) : [path];
  });
}

// A PNG's width and height, from its header.
function pngSize(bytes) {
  const signature = '89504e470d0a1a0a';
  if (bytes.length < 24 || bytes.subarray(0, 8).toString('hex') !== signature) return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// Bytes per pixel of a picture by its PNG header (IHDR's data), or 0 when its rows are interlaced
// or hold less than a byte a pixel: those are left as they are.
function bytesPerPixel(header) {
  const depth = header[8];
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[header[9]];
  if (!channels || header[12] !== 0 || (depth !== 8 && depth !== 16)) return 0;
  return (channels * depth) / 8;
}

const paeth = (left, up, upLeft) => {
  const toLeft = Math.abs(up - upLeft);
  const toUp = Math.abs(left - upLeft);
  const toUpLeft = Math.abs(left + up - 2 * upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
};

// What each of PNG's five filters predicts a byte from: the byte to its left, above, above left.
const predictors = [() => 0, (left) => left, (left, up) => up, (left, up) => (left + up) >> 1, paeth];

// The rows of `pixels` (rows of `stride` bytes) filtered with `filter` alone, each led by its type.
function filterRows(pixels, stride, step, filter) {
  const rows = pixels.length / stride;
  const out = Buffer.alloc(rows * (stride + 1));
  for (let y = 0; y < rows; y++) {
    const row = y * stride;
    const at = y * (stride + 1);
    out[at] = filter;
    for (let x = 0; x < stride; x++) {
      const left = x >= step ? pixels[row + x - step] : 0;
      const up = y > 0 ? pixels[row - stride + x] : 0;
      const upLeft = x >= step && y > 0 ? pixels[row - stride + x - step] : 0;
      out[at + 1 + x] = (pixels[row + x] - predictors[filter](left, up, upLeft)) & 0xff;
    }
  }
  return out;
}

// The pixels of filtered rows, each row's filter undone.
function unfilterRows(filtered, stride, step) {
  const rows = filtered.length / (stride + 1);
  const pixels = Buffer.alloc(rows * stride);
  for (let y = 0; y < rows; y++) {
    const row = y * stride;
    const predict = predictors[filtered[y * (stride + 1)]];
    if (!predict) throw new Error('a PNG row with an unknown filter');
    for (let x = 0; x < stride; x++) {
      const left = x >= step ? pixels[row + x - step] : 0;
      const up = y > 0 ? pixels[row - stride + x] : 0;
      const upLeft = x >= step && y > 0 ? pixels[row - stride + x - step] : 0;
      pixels[row + x] = (filtered[y * (stride + 1) + 1 + x] + predict(left, up, upLeft)) & 0xff;
    }
  }
  return pixels;
}

// The rows refiltered with the filter brotli packs smallest (quality 9 ranks them as 11 does, in
// a fraction of the time); as they were for a picture this cannot refilter.
function bestFiltered(header, filtered) {
  const step = bytesPerPixel(header);
  const stride = header.readUInt32BE(0) * step;
  if (!step || filtered.length !== header.readUInt32BE(4) * (stride + 1)) return filtered;
  const pixels = unfilterRows(filtered, stride, step);
  const size = (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 9 } }).length;
  let best = filtered;
  let bestSize = size(filtered);
  for (let filter = 0; filter < predictors.length; filter++) {
    const candidate = filterRows(pixels, stride, step, filter);
    const candidateSize = size(candidate);
    if (candidateSize < bestSize) {
      best = candidate;
      bestSize = candidateSize;
    }
  }
  return best;
}

// The same PNG with its image data stored (deflate level 0) and refiltered as brotli likes it
// best; every other chunk as it was.
function storedPng(bytes) {
  if (!pngSize(bytes)) return bytes;
  const chunks = [];
  const image = [];
  for (let at = 8; at + 12 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') {
      if (image.length === 0) chunks.push(null);
      image.push(data);
    } else {
      chunks.push(chunk(type, data));
    }
    at += 12 + length;
  }
  const header = bytes.subarray(16, 29);
  const stored = chunk('IDAT', deflateSync(bestFiltered(header, inflateSync(Buffer.concat(image))), { level: 0 }));
  return Buffer.concat([bytes.subarray(0, 8), ...chunks.map((part) => part || stored)]);
}

function writeWhole(path, bytes) {
  writeFileSync(path + '.tmp', bytes);
  renameSync(path + '.tmp', path);
}

const first = new Set(readFileSync(firstList, 'utf8').split('\n').map((line) => line.replace(/#.*/, '').trim())
  .filter(Boolean));
const files = new Map();
for (const path of listFiles(resources).sort()) {
  const name = relative(resources, path).split('\\').join('/');
  if (name === 'README.md') continue;
  files.set(name, name === fontName ? readFileSync(font) : readFileSync(path));
}
for (const name of first) {
  if (!files.has(name)) throw new Error(`${firstList} names ${name}, which is not among the assets`);
  files.set(name, storedPng(files.get(name)));
}

const later = [...files.keys()].filter((name) => !first.has(name));
const arriving = later.map((name) => [name, pngSize(files.get(name))])
  .map(([name, size]) => (size ? `${name} ${size[0]} ${size[1]}\n` : `${name}\n`)).join('');
files.set(arrivingName, Buffer.from(arriving));

const parts = { 'veka-tolmik.data': [...first, arrivingName], 'veka-tolmik-more.data': later };
const index = {};
mkdirSync(outDir, { recursive: true });
for (const [part, names] of Object.entries(parts)) {
  let at = 0;
  index[part] = names.map((name) => {
    const entry = [name, at, at + files.get(name).length];
    at = entry[2];
    return entry;
  });
  writeWhole(join(outDir, part), Buffer.concat(names.map((name) => files.get(name))));
}
writeWhole(join(outDir, 'assets.json'), Buffer.from(JSON.stringify(index) + '\n'));
