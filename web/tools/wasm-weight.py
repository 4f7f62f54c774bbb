#!/usr/bin/env python3
"""Weighs a .wasm linked with --profiling-funcs by library: each function's code bytes go to the
archive (or object) that defines its name, the data segments are summed, and brotli and gzip of
each share are estimated by compressing that share's bytes alone (brotli by Debian's brotli).

    web/tools/wasm-weight.py GAME.wasm ARCHIVE_OR_OBJECT...

Archives are named by their file name (libSDL2.a -> SDL2); names no archive defines (libc,
libc++, the runtime) are "system".
"""
import gzip
import os
import subprocess
import sys
from collections import defaultdict


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    at = 8
    while at < len(data):
        kind = data[at]
        size, at = leb(data, at + 1)
        yield kind, data[at:at + size]
        at += size


def imported_functions(body):
    count, at = leb(body, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):
            length, at = leb(body, at)
            at += length
        kind = body[at]
        at += 1
        if kind == 0:
            _, at = leb(body, at)
            functions += 1
        elif kind == 1:
            at += 1
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 2:
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 3:
            at += 2
    return functions


def function_names(body):
    length, at = leb(body, 0)
    names = {}
    if body[at:at + length] != b'name':
        return names
    at += length
    while at < len(body):
        kind = body[at]
        size, at = leb(body, at + 1)
        if kind == 1:
            sub = body[at:at + size]
            count, pos = leb(sub, 0)
            for _ in range(count):
                index, pos = leb(sub, pos)
                length, pos = leb(sub, pos)
                names[index] = sub[pos:pos + length].decode(errors='replace')
                pos += length
        at += size
    return names


def owners(archives):
    owner = {}
    for path in archives:
        label = os.path.basename(path)
        label = label[3:] if label.startswith('lib') else label
        label = label.rsplit('.', 1)[0]
        output = subprocess.run(['llvm-nm', '--defined-only', '--just-symbol-name', '--demangle', path],
                                capture_output=True, text=True).stdout
        for symbol in output.splitlines():
            owner.setdefault(symbol, label)
    return owner


def main():
    wasm, *archives = sys.argv[1:]
    data = open(wasm, 'rb').read()
    owner = owners(archives)
    imports = 0
    bodies = []
    names = {}
    data_bytes = b''
    for kind, body in sections(data):
        if kind == 2:
            imports = imported_functions(body)
        elif kind == 10:
            count, at = leb(body, 0)
            for _ in range(count):
                size, at = leb(body, at)
                bodies.append(body[at:at + size])
                at += size
        elif kind == 11:
            data_bytes = body
        elif kind == 0:
            names.update(function_names(body))
    shares = defaultdict(bytearray)
    for index, code in enumerate(bodies):
        name = names.get(index + imports, '')
        shares[owner.get(name, 'system')] += code
    shares['data segments'] += data_bytes
    rows = sorted(shares.items(), key=lambda item: -len(item[1]))
    print(f"{'share':<16}{'raw':>10}{'gzip -9':>10}{'brotli':>10}")
    for label, code in rows:
        squeezed = subprocess.run(['brotli', '-q', '11', '-c'], input=bytes(code), capture_output=True).stdout
        print(f"{label:<16}{len(code):>10}{len(gzip.compress(bytes(code), 9)):>10}{len(squeezed):>10}")


if __name__ == '__main__':
    main()
