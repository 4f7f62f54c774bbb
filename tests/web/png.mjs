// PNG pictures read in node, so the shots of every browser engine are compared the same way, with
// no browser of their own: 8-bit greyscale, grey with alpha, RGB, RGBA and palette pictures, not
// interlaced (what the driver and the three engines' screenshots write).
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
// Colour type: samples a pixel has.
const samplesOf = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

function paeth(left, up, upLeft) {
  const p = left + up - upLeft;
  const toLeft = Math.abs(p - left);
  const toUp = Math.abs(p - up);
  const toUpLeft = Math.abs(p - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place; returns the rows without their filter bytes.
function unfilter(raw, width, height, bytesPerPixel) {
  const stride = width * bytesPerPixel;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; x++) {
      const left = x >= bytesPerPixel ? out[at + x - bytesPerPixel] : 0;
      const up = y > 0 ? out[at - stride + x] : 0;
      const upLeft = y > 0 && x >= bytesPerPixel ? out[at - stride + x - bytesPerPixel] : 0;
      let value = row[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) value += paeth(left, up, upLeft);
      else if (filter !== 0) throw new Error('PNG: unknown row filter ' + filter);
      out[at + x] = value & 0xff;
    }
  }
  return out;
}

// The picture as { width, height, rgba } with four bytes a pixel; `picture` is a Buffer or a
// Uint8Array (what puppeteer's screenshots are typed as).
export function decodePng(picture) {
  const bytes = Buffer.isBuffer(picture) ? picture : Buffer.from(picture);
  if (!bytes.subarray(0, 8).equals(signature)) throw new Error('not a PNG picture');
  let header = null;
  let palette = null;
  let transparency = null;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12],
      };
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'tRNS') {
      transparency = body;
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  if (!header) throw new Error('PNG: no header');
  const { width, height, depth, colour, interlace } = header;
  const samples = samplesOf[colour];
  if (depth !== 8 || !samples || interlace !== 0) {
    throw new Error(`PNG: depth ${depth}, colour type ${colour}, interlace ${interlace} is not read here`);
  }
  const pixels = unfilter(inflateSync(Buffer.concat(data)), width, height, samples);
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const p = i * samples;
    const o = i * 4;
    if (colour === 3) {
      const index = pixels[p];
      palette.copy(rgba, o, index * 3, index * 3 + 3);
      rgba[o + 3] = transparency && index < transparency.length ? transparency[index] : 255;
    } else if (colour === 0 || colour === 4) {
      rgba.fill(pixels[p], o, o + 3);
      rgba[o + 3] = colour === 4 ? pixels[p + 1] : 255;
    } else {
      rgba[o] = pixels[p];
      rgba[o + 1] = pixels[p + 1];
      rgba[o + 2] = pixels[p + 2];
      rgba[o + 3] = colour === 6 ? pixels[p + 3] : 255;
    }
  }
  return { width, height, rgba };
}

// How far two PNGs of the same size are apart: the share of pixels where some colour channel
// differs by more than `tolerance` (of 255), and the mean difference over all colour channels.
export function imageDifference(first, second, tolerance = 48) {
  const one = decodePng(first);
  const two = decodePng(second);
  if (one.width !== two.width || one.height !== two.height) {
    return { sameSize: false, size: [one.width, one.height, two.width, two.height] };
  }
  let differing = 0;
  let total = 0;
  for (let i = 0; i < one.rgba.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(one.rgba[i + c] - two.rgba[i + c]);
      total += d;
      worst = Math.max(worst, d);
    }
    if (worst > tolerance) differing++;
  }
  const pixels = one.rgba.length / 4;
  return { sameSize: true, differingShare: differing / pixels, meanDifference: total / (pixels * 3) };
}
