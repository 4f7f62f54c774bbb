// Puts the page together: the game's files (GAME_DIR: the script, the .wasm, the two asset parts
// and assets.json from pack-assets.mjs), the page's own (PAGE_DIR) and the service worker, with
// this build's version, file list and asset index filled in, into SITE_DIR.
//   node web/tools/assemble.mjs GAME_DIR PAGE_DIR SITE_DIR [RATE_URL]
// RATE_URL is where the settings' "rate" button leads (default: the page's own address).
//
// The scripts index.html names (store.js, access.js, the game's veka-tolmik.js and page.js) are
// written into index.html itself: on a slow network they then arrive with the page, while the
// requests of the .wasm and the assets still wait for their first byte, instead of sharing the
// line with them afterwards. The game's script goes in as the function vtGameScript(Module),
// which page.js calls once it has checked the browser. The server's Content-Security-Policy lets
// exactly these scripts run: build-files.json names their hashes (scripts).
//
// SITE_DIR/build-files.json lists every file of the build with its size: what the server serves,
// the service worker keeps (and checks) and the budgets measure. Beside each file goes its
// brotli form (NAME.br), which the server sends to browsers that take it. Every file is written
// whole (a finished copy renamed into place), so a server or browser reading meanwhile sees the
// old file or the new one, never a part; files that did not change are not rewritten.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [gameDir, pageDir, siteDir, rateUrl = ''] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node web/tools/assemble.mjs GAME_DIR PAGE_DIR SITE_DIR');
  process.exit(2);
}

const gameScript = 'veka-tolmik.js';
const gameFiles = [gameScript, 'veka-tolmik.wasm', 'veka-tolmik.data', 'veka-tolmik-more.data'];
// Filled in here rather than copied as they are.
const templates = new Set(['page.js', 'sw.js']);
// Written into index.html, in the order it names them, rather than served as files of their own.
const inlined = new Set(['store.js', 'access.js', gameScript, 'page.js']);
const wrapperHead = 'function vtGameScript(Module) {\n';
const wrapperTail = '\n}';

function listFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? listFiles(path) : [path];
  });
}

function writeWhole(path, bytes) {
  mkdirSync(dirname(path), { recursive: true });
  const temporary = `${path}.${process.pid}.tmp`;
  writeFileSync(temporary, bytes);
  renameSync(temporary, path);
}

// Writes the file and its brotli form when the file changed or the brotli form is missing.
function writeIfChanged(path, bytes, withBrotli = true) {
  const same = existsSync(path) && readFileSync(path).equals(bytes);
  if (!same) writeWhole(path, bytes);
  if (withBrotli && (!same || !existsSync(path + '.br'))) {
    const quality = { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } };
    writeWhole(path + '.br', brotliCompressSync(bytes, quality));
  }
}

function fillIn(text, placeholder, value) {
  if (!text.includes(placeholder)) throw new Error('no ' + placeholder + ' to fill in');
  return text.replace(placeholder, () => value);
}

// The script as it goes between <script> and </script>: text that would end the element early or
// change how the HTML parser reads it stops the build.
// The HTML parser reads every line break as a line feed, and the hash must be of what it reads.
function inlineText(name, text) {
  if (/<\/script|<!--|<script/i.test(text)) throw new Error(name + ' holds text that cannot go inside a <script> element');
  const lines = text.replace(/\r\n?/g, '\n');
  return name === gameScript ? wrapped(lines) : lines;
}

// The game's script as the function page.js calls to start it on the page's Module.
function wrapped(text) {
  return wrapperHead + text + wrapperTail;
}

// index.html with each of its <script src="NAME"> of `inlined` written out; `scripts` (NAME ->
// text) gives them. Returns the page and the CSP hash of each script.
function withScriptsInside(html, scripts) {
  const hashes = [];
  const page = html.replace(/<script src="([^"]+)"><\/script>/g, (element, name) => {
    if (!inlined.has(name)) return element;
    const text = inlineText(name, scripts.get(name));
    hashes.push('sha256-' + createHash('sha256').update(text).digest('base64'));
    return `<script>${text}</script>`;
  });
  if (hashes.length !== inlined.size) throw new Error('index.html must name each of ' + [...inlined].join(', ') + ' once');
  return { page, hashes };
}

// The game's script: its file, or the one a page put together before carries (its game files
// can make another page).
function readGameScript() {
  const file = join(gameDir, gameScript);
  if (existsSync(file) || !existsSync(join(gameDir, 'index.html'))) return readFileSync(file);
  const html = readFileSync(join(gameDir, 'index.html'), 'utf8');
  const opening = '<script>' + wrapperHead;
  const start = html.indexOf(opening);
  const end = html.indexOf(wrapperTail + '</script>', start);
  if (start < 0 || end < 0) throw new Error('no game script in ' + join(gameDir, 'index.html'));
  return Buffer.from(html.slice(start + opening.length, end));
}

// name in the site -> bytes
const contents = new Map();
for (const name of gameFiles) {
  contents.set(name, name === gameScript ? readGameScript() : readFileSync(join(gameDir, name)));
}
// The asset index from the packer, or from a page put together before (its game files can make
// another page).
const assets = existsSync(join(gameDir, 'assets.json'))
  ? JSON.parse(readFileSync(join(gameDir, 'assets.json'), 'utf8'))
  : JSON.parse(readFileSync(join(gameDir, 'build-files.json'), 'utf8')).assets;
for (const path of listFiles(pageDir)) {
  const name = relative(pageDir, path).split('\\').join('/');
  if (!templates.has(name)) contents.set(name, readFileSync(path));
}

if (rateUrl && !/^https?:\/\/[^\s]+$/i.test(rateUrl)) throw new Error('the rate address must be http or https: ' + rateUrl);
const hash = createHash('sha256');
hash.update(rateUrl).update('\0');
for (const name of [...contents.keys()].sort()) {
  hash.update(name).update('\0').update(contents.get(name));
}
for (const name of templates) hash.update(readFileSync(join(pageDir, name)));
const version = hash.digest('hex').slice(0, 16);

// The scripts that go into index.html leave the site's files.
const scripts = new Map();
for (const name of inlined) {
  if (name !== 'page.js') {
    scripts.set(name, contents.get(name).toString('utf8'));
    contents.delete(name);
  }
}

// The worker keeps what the page needs to run; the icons are for the tab and for installing,
// which the browser fetches and keeps itself. The page is kept under its folder's address.
const keptNames = [...contents.keys()].filter((name) => !name.startsWith('icons/')).sort();
const keptSizes = (sizeOf) => Object.fromEntries(keptNames.map((name) => [name === 'index.html' ? './' : name, sizeOf(name)]));

// The page's script knows the build: its version, every file's size, where each asset lies in
// its part, and what the offline copy keeps (index.html as 0: the script is part of it, and so
// of its size).
const sizes = {};
for (const [name, bytes] of contents) if (name !== 'index.html') sizes[name] = bytes.length;
scripts.set('page.js', fillIn(readFileSync(join(pageDir, 'page.js'), 'utf8'), '/*@BUILD@*/{}',
  JSON.stringify({ version, files: sizes, assets, kept: keptSizes((name) => (name === 'index.html' ? 0 : sizes[name])), rateUrl })));
const { page, hashes } = withScriptsInside(contents.get('index.html').toString('utf8'), scripts);
contents.set('index.html', Buffer.from(page));

const workerText = readFileSync(join(pageDir, 'sw.js'), 'utf8');
let worker = fillIn(workerText, "'@VERSION@'", JSON.stringify(version));
worker = fillIn(worker, '@FILES@', JSON.stringify(keptSizes((name) => contents.get(name).length)));
contents.set('sw.js', Buffer.from(worker));

for (const [name, bytes] of contents) writeIfChanged(join(siteDir, name), bytes, !name.endsWith('.png'));
// A script an earlier build served as a file of its own is in the page now: a copy left beside it
// would be served stale, and read as the game's script by a page made from this site.
for (const name of inlined) {
  for (const stale of [name, name + '.br']) rmSync(join(siteDir, stale), { force: true });
}
const files = Object.fromEntries([...contents].map(([name, bytes]) => [name, bytes.length]).sort());
writeIfChanged(join(siteDir, 'build-files.json'),
  Buffer.from(JSON.stringify({ version, files, assets, scripts: hashes }, null, 1) + '\n'));
const total = Object.values(files).reduce((sum, size) => sum + size, 0);
console.log(`web page: ${Object.keys(files).length} files, ${(total / 1e6).toFixed(2)} MB, version ${version}, in ${siteDir}`);
