#!/usr/bin/env python3
"""Rewrites PNG files with every row stored unfiltered, the same pixels and chunks.

usage: pngstore.py FILE.png...

cairo's writer lets libpng pick a filter per row, mostly Paeth, whose undoing is the slowest
part of decoding: the game decodes rows stored unfiltered about twice as fast, and pictures are
decoded while a screen is built (its title's pictures were most of the start-up time). The
image data goes into one IDAT chunk compressed at zlib's level 9; every other chunk (IHDR,
bKGD) is kept in its place. The output depends only on the pixels, so it is byte for byte
reproducible.
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Bytes per pixel of the 8-bit colour types cairo writes: RGB and RGBA.
BYTES_PER_PIXEL = {2: 3, 6: 4}


def chunks(data):
    """(type, body) of each chunk of a PNG file's bytes."""
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def paeth(left, up, up_left):
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def unfiltered_rows(raw, width, height, bpp):
    """The rows of filtered image data with their filters undone, each led by filter byte 0."""
    stride = width * bpp
    previous = bytearray(stride)
    out = bytearray()
    at = 0
    for _ in range(height):
        kind = raw[at]
        row = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = row[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + previous[i]) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
            elif kind == 4:
                up_left = previous[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + paeth(left, previous[i], up_left)) & 0xFF
            elif kind != 0:
                raise ValueError("unknown row filter %d" % kind)
        out.append(0)
        out += row
        previous = row
    return bytes(out)


def store_unfiltered(path):
    with open(path, "rb") as handle:
        data = handle.read()
    parsed = list(chunks(data))
    header = next(body for kind, body in parsed if kind == b"IHDR")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in BYTES_PER_PIXEL or interlace != 0:
        raise ValueError("%s: only 8-bit RGB or RGBA without interlacing is handled" % path)
    raw = zlib.decompress(b"".join(body for kind, body in parsed if kind == b"IDAT"))
    image = zlib.compress(unfiltered_rows(raw, width, height, BYTES_PER_PIXEL[colour]), 9)
    out = bytearray(SIGNATURE)
    for kind, body in parsed:
        if kind == b"IDAT":
            if image is not None:
                out += chunk(b"IDAT", image)
                image = None
        else:
            out += chunk(kind, body)
    with open(path, "wb") as handle:
        handle.write(out)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for path in argv[1:]:
        store_unfiltered(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
