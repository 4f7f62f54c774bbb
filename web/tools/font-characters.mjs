// Writes every character the game can show to OUT, for cutting the font to them: printable
// ASCII (the digits among it), the characters of the string literals in the game's and the
// plugins' sources (C++ escapes read as the compiler reads them, the bytes as UTF-8), and those
// of the content files (the word list, the meanings).
//   node web/tools/font-characters.mjs ROOT OUT
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

function files(dir, pattern) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return files(path, pattern);
    return pattern.test(entry.name) ? [path] : [];
  });
}

// The text of a C++ string literal's body.
export function literalText(body) {
  const bytes = [];
  for (let i = 0; i < body.length; i++) {
    if (body[i] !== '\\') {
      bytes.push(...Buffer.from(body[i], 'utf8'));
      continue;
    }
    const next = body[++i];
    if (next === 'x') {
      const hex = /^[0-9a-fA-F]{1,2}/.exec(body.slice(i + 1))[0];
      bytes.push(parseInt(hex, 16));
      i += hex.length;
    } else if (next === 'u' || next === 'U') {
      const length = next === 'u' ? 4 : 8;
      bytes.push(...Buffer.from(String.fromCodePoint(parseInt(body.slice(i + 1, i + 1 + length), 16)), 'utf8'));
      i += length;
    } else if (!'ntr0'.includes(next)) {
      bytes.push(...Buffer.from(next, 'utf8'));
    }
  }
  return Buffer.from(bytes).toString('utf8');
}

export function shownCharacters(base) {
  const characters = new Set();
  for (let code = 0x20; code < 0x7f; code++) characters.add(String.fromCharCode(code));
  const literal = /"((?:[^"\\\n]|\\.)*)"/g;
  for (const file of [...files(join(base, 'Classes'), /\.(cpp|hpp)$/), ...files(join(base, 'plugins'), /\.(cpp|hpp)$/)]) {
    const text = readFileSync(file, 'utf8').replace(/^\s*#\s*include.*$/gm, '').replace(/\/\/.*$/gm, '');
    for (const [, body] of text.matchAll(literal)) for (const character of literalText(body)) characters.add(character);
  }
  const visit = (value) => {
    if (typeof value === 'string') {
      for (const character of value) characters.add(character);
    } else if (value && typeof value === 'object') {
      for (const [key, inner] of Object.entries(value)) {
        visit(key);
        visit(inner);
      }
    }
  };
  for (const file of files(join(base, 'Resources/content'), /\.json$/)) visit(JSON.parse(readFileSync(file, 'utf8')));
  return characters;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, out] = process.argv.slice(2);
  if (!out) {
    console.error('usage: node web/tools/font-characters.mjs ROOT OUT');
    process.exit(2);
  }
  writeFileSync(out + '.tmp', [...shownCharacters(root)].sort().join('') + '\n');
  renameSync(out + '.tmp', out);
}
