// Puts the page together: the game's files (GAME_DIR), the page's own (PAGE_DIR) and the
// service worker, with this build's version and file list filled in, into SITE_DIR.
//   node web/tools/assemble.mjs GAME_DIR PAGE_DIR SITE_DIR
// SITE_DIR/build-files.json lists every file of the build with its size: what the server serves,
// the service worker caches and the budgets measure. Files that did not change are not rewritten.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';

const [gameDir, pageDir, siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node web/tools/assemble.mjs GAME_DIR PAGE_DIR SITE_DIR');
  process.exit(2);
}

// The glossary of word meanings comes apart from the .data, after the first frame (page.js).
const gameFiles = ['veka-tolmik.js', 'veka-tolmik.wasm', 'veka-tolmik.data', 'veka-tolmik-meanings.json'];
// Filled in here rather than copied as they are.
const templates = new Set(['index.html', 'sw.js']);

function listFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? listFiles(path) : [path];
  });
}

function writeIfChanged(path, bytes) {
  if (existsSync(path) && readFileSync(path).equals(bytes)) return;
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, bytes);
}

// name in the site -> bytes
const contents = new Map();
for (const name of gameFiles) {
  contents.set(name, readFileSync(join(gameDir, name)));
}
for (const path of listFiles(pageDir)) {
  const name = relative(pageDir, path).split('\\').join('/');
  if (!templates.has(name)) contents.set(name, readFileSync(path));
}

const hash = createHash('sha256');
for (const name of [...contents.keys()].sort()) {
  hash.update(name).update('\0').update(contents.get(name));
}
for (const name of templates) hash.update(readFileSync(join(pageDir, name)));
const version = hash.digest('hex').slice(0, 16);

const sizes = {};
for (const [name, bytes] of contents) sizes[name] = bytes.length;
const buildInfo = JSON.stringify({ version, files: sizes });
const index = readFileSync(join(pageDir, 'index.html'), 'utf8')
  .replace(/window\.vtBuild = \{[^;]*\};/, () => 'window.vtBuild = ' + buildInfo + ';');
if (!index.includes(buildInfo)) throw new Error('index.html has no window.vtBuild line to fill in');
contents.set('index.html', Buffer.from(index));

// The page itself is cached under its folder's address, which is what a visit asks for.
const cached = ['./', ...[...contents.keys()].filter((name) => name !== 'index.html').sort()];
const worker = readFileSync(join(pageDir, 'sw.js'), 'utf8')
  .replace("'@VERSION@'", () => JSON.stringify(version))
  .replace('@FILES@', () => JSON.stringify(cached));
contents.set('sw.js', Buffer.from(worker));

for (const [name, bytes] of contents) writeIfChanged(join(siteDir, name), bytes);
const files = Object.fromEntries([...contents].map(([name, bytes]) => [name, bytes.length]).sort());
writeIfChanged(join(siteDir, 'build-files.json'), Buffer.from(JSON.stringify({ version, files }, null, 1) + '\n'));
const total = Object.values(files).reduce((sum, size) => sum + size, 0);
console.log(`web page: ${Object.keys(files).length} files, ${(total / 1e6).toFixed(2)} MB, version ${version}, in ${siteDir}`);
