// Reads the settings of the earlier build's store: the SQLite file that build kept in the browser
// (one table "settings" of key, type and value), so a player's progress carries over once
// (store.js loads this only when such a file is there). It reads what of SQLite's file format
// such a file uses: the header, table and index b-tree pages, overflow pages and records; the
// earlier build had no write-ahead log in the browser. Whatever it does not expect (a damaged
// page, a loop of pages) throws; it never writes.
//   vtOldStore.readSettings(bytes) -> { entries: [[key, value], ...], skipped: n }
(function (root) {
  'use strict';

  var MAGIC = 'SQLite format 3\u0000';
  var TABLE_INTERIOR = 5;
  var TABLE_LEAF = 13;
  var INDEX_INTERIOR = 2;
  var INDEX_LEAF = 10;
  // Deeper than any b-tree of a file of this size can be: a deeper walk is a loop of pages.
  var MOST_LEVELS = 40;
  var INT_MIN = -2147483648;
  var INT_MAX = 2147483647;

  function fail(why) {
    throw new Error(why);
  }

  function SqliteFile(bytes) {
    if (!(bytes instanceof Uint8Array) || bytes.length < 100) fail('too short for an SQLite file');
    for (var i = 0; i < MAGIC.length; i++) {
      if (bytes[i] !== MAGIC.charCodeAt(i)) fail('not an SQLite file');
    }
    this.bytes = bytes;
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var size = this.view.getUint16(16);
    this.pageSize = size === 1 ? 65536 : size;
    if (this.pageSize < 512 || (this.pageSize & (this.pageSize - 1)) !== 0) fail('page size ' + size);
    this.usable = this.pageSize - bytes[20];
    if (this.usable < 480) fail('usable page size ' + this.usable);
    this.pageCount = Math.floor(bytes.length / this.pageSize);
    var encoding = this.view.getUint32(56);
    this.decoder = new TextDecoder(encoding === 2 ? 'utf-16le' : encoding === 3 ? 'utf-16be' : 'utf-8');
  }

  SqliteFile.prototype.pageStart = function (number) {
    if (!Number.isInteger(number) || number < 1 || number > this.pageCount) fail('page ' + number + ' is outside the file');
    return (number - 1) * this.pageSize;
  };

  // The variable-length number at `at` of `bytes`, before `end`: [value, its length].
  function varint(bytes, at, end) {
    var value = 0;
    for (var i = 0; i < 9; i++) {
      if (at + i >= end) fail('a number runs past its end');
      var byte = bytes[at + i];
      if (i === 8) return [value * 256 + byte, 9];
      value = value * 128 + (byte & 0x7f);
      if ((byte & 0x80) === 0) return [value, i + 1];
    }
    return [value, 9];
  }

  // The whole payload of a cell whose payload of `size` bytes starts at `at` on a page ending
  // at `end`, following its overflow pages.
  SqliteFile.prototype.payload = function (at, end, size, isTable) {
    var usable = this.usable;
    var most = isTable ? usable - 35 : Math.floor(((usable - 12) * 64) / 255) - 23;
    var least = Math.floor(((usable - 12) * 32) / 255) - 23;
    if (size > this.bytes.length) fail('a cell is larger than the file');
    var local = size;
    if (size > most) {
      var fit = least + ((size - least) % (usable - 4));
      local = fit <= most ? fit : least;
    }
    if (at + local > end) fail('a cell runs past its page');
    if (local === size) return this.bytes.subarray(at, at + size);
    var whole = new Uint8Array(size);
    whole.set(this.bytes.subarray(at, at + local), 0);
    var filled = local;
    if (at + local + 4 > end) fail('a cell runs past its page');
    var next = this.view.getUint32(at + local);
    var seen = new Set();
    while (filled < size) {
      if (seen.has(next)) fail('overflow pages loop');
      seen.add(next);
      var start = this.pageStart(next);
      var take = Math.min(size - filled, usable - 4);
      whole.set(this.bytes.subarray(start + 4, start + 4 + take), filled);
      filled += take;
      next = this.view.getUint32(start);
    }
    return whole;
  };

  // The values of a record.
  SqliteFile.prototype.record = function (payload) {
    var view = new DataView(payload.buffer, payload.byteOffset, payload.byteLength);
    var self = this;
    var header = varint(payload, 0, payload.length);
    var headerEnd = header[0];
    if (headerEnd > payload.length) fail('a record header runs past its record');
    var types = [];
    for (var at = header[1]; at < headerEnd;) {
      var type = varint(payload, at, headerEnd);
      types.push(type[0]);
      at += type[1];
    }
    var values = [];
    var body = headerEnd;
    types.forEach(function (type) {
      var length = type >= 12 ? Math.floor((type - 12) / 2) : [0, 1, 2, 3, 4, 6, 8, 8, 0, 0][type];
      if (length === undefined) fail('serial type ' + type);
      if (body + length > payload.length) fail('a value runs past its record');
      var value;
      if (type === 0) value = null;
      else if (type === 8) value = 0;
      else if (type === 9) value = 1;
      else if (type === 7) value = view.getFloat64(body);
      else if (type < 7) value = integer(view, body, length);
      else if (type % 2 === 1) value = self.decoder.decode(payload.subarray(body, body + length));
      else value = payload.slice(body, body + length);
      values.push(value);
      body += length;
    });
    return values;
  };

  // A big-endian two's complement integer of 1, 2, 3, 4, 6 or 8 bytes.
  function integer(view, at, length) {
    var value = view.getInt8(at);
    for (var i = 1; i < length; i++) value = value * 256 + view.getUint8(at + i);
    return value;
  }

  // Every record of the b-tree rooted at page `root`, in no particular order.
  SqliteFile.prototype.records = function (rootPage) {
    var found = [];
    var seen = new Set();
    var stack = [[rootPage, 0]];
    while (stack.length > 0) {
      var top = stack.pop();
      var number = top[0];
      if (top[1] > MOST_LEVELS || seen.has(number)) fail('the pages of a b-tree loop');
      seen.add(number);
      var start = this.pageStart(number);
      var end = start + this.usable;
      var header = start + (number === 1 ? 100 : 0);
      var kind = this.bytes[header];
      var interior = kind === TABLE_INTERIOR || kind === INDEX_INTERIOR;
      var isTable = kind === TABLE_INTERIOR || kind === TABLE_LEAF;
      if (!interior && kind !== TABLE_LEAF && kind !== INDEX_LEAF) fail('page ' + number + ' is of no b-tree kind');
      var cells = this.view.getUint16(header + 3);
      var pointers = header + (interior ? 12 : 8);
      if (pointers + 2 * cells > end) fail('page ' + number + ' lists more cells than it holds');
      if (interior) stack.push([this.view.getUint32(header + 8), top[1] + 1]);
      for (var i = 0; i < cells; i++) {
        var at = start + this.view.getUint16(pointers + 2 * i);
        if (at < pointers + 2 * cells || at >= end) fail('a cell of page ' + number + ' lies outside it');
        if (interior) {
          stack.push([this.view.getUint32(at), top[1] + 1]);
          at += 4;
          // An interior table cell holds a row id only; an interior index cell holds an entry.
          if (isTable) continue;
        }
        var size = varint(this.bytes, at, end);
        at += size[1];
        if (isTable) at += varint(this.bytes, at, end)[1];
        found.push(this.record(this.payload(at, end, size[0], isTable)));
      }
    }
    return found;
  };

  // The game's value of a row, or undefined for a row of no known type.
  function settingValue(type, value) {
    if (type === 'string' && typeof value === 'string') return value;
    if (type === 'int' && Number.isInteger(value) && value >= INT_MIN && value <= INT_MAX) return value;
    if (type === 'bool' && (value === 0 || value === 1)) return value === 1;
    return undefined;
  }

  function readSettings(bytes) {
    var file = new SqliteFile(bytes);
    var table = file.records(1).filter(function (row) {
      return row[0] === 'table' && row[1] === 'settings';
    })[0];
    if (!table) fail('no settings table');
    var entries = [];
    var skipped = 0;
    file.records(table[3]).forEach(function (row) {
      var value = typeof row[0] === 'string' ? settingValue(row[1], row[2]) : undefined;
      if (value === undefined) skipped += 1;
      else entries.push([row[0], value]);
    });
    return { entries: entries, skipped: skipped };
  }

  var api = { readSettings: readSettings };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.vtOldStore = api;
})(typeof self !== 'undefined' ? self : this);
