// The page's server (web/tools/serve.mjs) and the build's file list (web/tools/assemble.mjs), on a
// small site of their own: what each request gets, that the server outlives a folder changing
// under it, and that it lets go of clients that stall. No browser needed.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, symlinkSync, unlinkSync, writeFileSync,
} from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, brotliDecompressSync, gunzipSync } from 'node:zlib';
import { chooseCoding, startServer } from '../../web/tools/serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const serveScript = join(root, 'web/tools/serve.mjs');

// A site of a few files, with a brotli copy beside the page, a listed symlink out of the folder,
// a listed file that is missing and one that is a folder.
function makeSite() {
  const dir = mkdtempSync(join(tmpdir(), 'vt-site-'));
  const page = Buffer.from('<!doctype html><title>x</title>' + 'words '.repeat(200));
  writeFileSync(join(dir, 'index.html'), page);
  writeFileSync(join(dir, 'index.html.br'), brotliCompressSync(page));
  writeFileSync(join(dir, 'big.data'), Buffer.alloc(8 << 20, 7));
  writeFileSync(join(dir, 'unlisted.js'), 'secret');
  symlinkSync('/etc/passwd', join(dir, 'passwd.txt'));
  // A brotli copy that leads out of the folder is no copy: gzip serves instead.
  writeFileSync(join(dir, 'manifest.json'), '{"name": "x"}');
  symlinkSync('/etc/passwd', join(dir, 'manifest.json.br'));
  mkdirSync(join(dir, 'folder.js'));
  const files = {
    'index.html': page.length, 'big.data': 8 << 20, 'passwd.txt': 1, 'gone.js': 1, 'folder.js': 1, 'manifest.json': 13,
  };
  writeFileSync(join(dir, 'build-files.json'), JSON.stringify({ version: 'test', files }));
  return dir;
}

function get(url, { method = 'GET', headers = {} } = {}) {
  return new Promise((done, failed) => {
    const req = request(url, { method, headers, agent: false }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', failed);
    req.end();
  });
}

function decoded(answer) {
  const coding = answer.headers['content-encoding'];
  if (coding === 'br') return brotliDecompressSync(answer.body);
  if (coding === 'gzip') return gunzipSync(answer.body);
  return answer.body;
}

describe('the page server', () => {
  let site;
  let server;
  let url;

  before(async () => {
    site = makeSite();
    server = await startServer(site, 0, '127.0.0.1', { idleMs: 400, headersMs: 400, keepAliveMs: 200 });
    url = `http://127.0.0.1:${server.address().port}/`;
  });

  after(async () => {
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    rmSync(site, { recursive: true, force: true });
  });

  test('answers each request as a careful static server does', async () => {
    const page = readFileSync(join(site, 'index.html'));
    const cases = [
      // [what, path, request options, status, content-encoding sent]
      ['the page, brotli first', '', { headers: { 'accept-encoding': 'gzip, deflate, br' } }, 200, 'br'],
      ['gzip when brotli is refused', '', { headers: { 'accept-encoding': 'br;q=0, gzip' } }, 200, 'gzip'],
      ['gzip refused by its weight', '', { headers: { 'accept-encoding': 'gzip;q=0' } }, 200, undefined],
      ['everything refused by *', '', { headers: { 'accept-encoding': '*;q=0' } }, 200, undefined],
      ['the higher weight wins', '', { headers: { 'accept-encoding': 'br;q=0.2, gzip;q=0.9' } }, 200, 'gzip'],
      ['no header, no coding', 'index.html', {}, 200, undefined],
      ['HEAD', 'index.html', { method: 'HEAD' }, 200, undefined],
      ['a file not in the list', 'unlisted.js', {}, 404, undefined],
      ['a climb out of the folder', '..%2F..%2Fetc%2Fpasswd', {}, 404, undefined],
      ['a listed symlink to /etc/passwd', 'passwd.txt', {}, 404, undefined],
      ['a listed file that is gone', 'gone.js', {}, 500, undefined],
      ['a listed file that is a folder', 'folder.js', {}, 500, undefined],
      ['a malformed escape', '%E0%A4%A', {}, 400, undefined],
      ['a brotli copy that is a symlink out', 'manifest.json', { headers: { 'accept-encoding': 'br, gzip' } }, 200, 'gzip'],
    ];
    for (const [what, path, options, status, coding] of cases) {
      const answer = await get(url + path, options);
      assert.equal(answer.status, status, what);
      assert.equal(answer.headers['content-encoding'], coding, what);
      assert.equal(answer.headers['x-content-type-options'], 'nosniff', what);
      assert.equal(answer.headers['referrer-policy'], 'no-referrer', what);
      assert.match(answer.headers['content-security-policy'], /frame-ancestors 'none'/, what);
      assert.match(answer.headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'/, what);
      if (status === 200 && options.method !== 'HEAD' && path !== 'manifest.json') assert.deepEqual(decoded(answer), page, what);
      if (status !== 200) assert.ok(!decoded(answer).includes('root:'), what + ' leaks nothing');
    }
  });

  test('other methods get 405 and what is allowed', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS']) {
      const answer = await get(url + 'index.html', { method });
      assert.equal(answer.status, 405, method);
      assert.equal(answer.headers.allow, 'GET, HEAD', method);
    }
  });

  test('a tag per file and coding, and 304 when the browser has it', async () => {
    const gzip = { 'accept-encoding': 'gzip' };
    const first = await get(url, { headers: gzip });
    const plain = await get(url);
    assert.match(first.headers.etag, /^"[^"]+"$/);
    assert.notEqual(first.headers.etag, plain.headers.etag, 'each coding has its own tag');
    const cases = [
      [first.headers.etag, 304],
      [`W/${first.headers.etag}`, 304],
      [`"other", ${first.headers.etag}`, 304],
      ['*', 304],
      [plain.headers.etag, 200],
      ['"other"', 200],
    ];
    for (const [tag, status] of cases) {
      const answer = await get(url, { headers: { ...gzip, 'if-none-match': tag } });
      assert.equal(answer.status, status, tag);
      assert.equal(answer.headers.etag, first.headers.etag, tag);
      if (status === 304) assert.equal(answer.body.length, 0, tag);
    }
  });

  test('closes a connection that sends nothing, and one that stops reading', async () => {
    // Watched from the server's side: a client that does not read never sees the end.
    const opened = [];
    const onConnection = (socket) => opened.push(new Promise((done) => socket.on('close', () => done(true))));
    server.on('connection', onConnection);
    try {
      const silent = connect(server.address().port, '127.0.0.1');
      await new Promise((done) => silent.on('connect', done));
      const stalled = connect(server.address().port, '127.0.0.1');
      await new Promise((done) => stalled.on('connect', done));
      // Asks for 8 MB and never reads a byte of it.
      stalled.pause();
      stalled.write('GET /big.data HTTP/1.1\r\nHost: x\r\n\r\n');
      await until('both connections to be seen', () => opened.length === 2);
      const bounded = (what, promise) => Promise.race([
        promise, new Promise((done) => setTimeout(() => done(false), 5000)),
      ]).then((ok) => assert.ok(ok, what + ' is still open after 5 s'));
      await bounded('the silent connection', opened[0]);
      await bounded('the stalled reader', opened[1]);
      silent.destroy();
      stalled.destroy();
    } finally {
      server.off('connection', onConnection);
    }
  });
});

async function until(what, test) {
  for (let tries = 0; tries < 400; tries++) {
    if (test()) return;
    await new Promise((done) => setTimeout(done, 25));
  }
  throw new Error('timed out waiting for ' + what);
}

test('chooseCoding honours weights', () => {
  const cases = [
    ['', 'identity'], ['gzip', 'gzip'], ['br', 'br'], ['gzip, br', 'br'], ['gzip;q=0', 'identity'],
    ['GZIP;Q=0.5', 'gzip'], ['*', 'br'], ['*;q=0, gzip', 'gzip'], ['br;q=0, *', 'gzip'], ['gzip;q=abc', 'identity'],
    ['identity', 'identity'],
  ];
  for (const [header, coding] of cases) assert.equal(chooseCoding(header), coding, header);
});

test('the server stays up while its folder is rebuilt under load', async () => {
  const site = makeSite();
  const child = spawn(process.execPath, [serveScript, site, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let exited = null;
  child.on('exit', (code, signal) => { exited = { code, signal }; });
  try {
    const port = await new Promise((done, failed) => {
      child.stdout.on('data', (chunk) => {
        const found = /127\.0\.0\.1:(\d+)/.exec(String(chunk));
        if (found) done(Number(found[1]));
      });
      child.on('exit', () => failed(new Error('the server did not start')));
    });
    const list = join(site, 'build-files.json');
    const good = readFileSync(list);
    // Each step leaves the folder as a rebuild might, for a moment.
    const steps = [
      () => writeFileSync(list, good.subarray(0, good.length / 2)),
      () => unlinkSync(list),
      () => writeFileSync(list, '{"version": "x", "files": null}'),
      () => writeFileSync(list, 'null'),
      () => writeFileSync(list, good),
      () => rmSync(join(site, 'index.html')),
      () => mkdirSync(join(site, 'index.html')),
      () => { rmSync(join(site, 'index.html'), { recursive: true }); writeFileSync(join(site, 'index.html'), 'back'); },
      () => writeFileSync(list, JSON.stringify({ version: 'y', files: { 'index.html': 4, 'new.js': 1 } })),
    ];
    const statuses = new Set();
    for (let round = 0; round < 30; round++) {
      for (const step of steps) {
        try {
          step();
        } catch (error) {
          // a step that does not apply to the state the last one left
        }
        const answers = await Promise.all([get(`http://127.0.0.1:${port}/`), get(`http://127.0.0.1:${port}/big.data`)]);
        for (const answer of answers) statuses.add(answer.status);
        assert.equal(exited, null, 'the server is still running');
      }
    }
    assert.ok([...statuses].every((status) => [200, 404, 500].includes(status)), [...statuses].join());
    writeFileSync(list, good);
    writeFileSync(join(site, 'index.html'), 'after');
    const last = await get(`http://127.0.0.1:${port}/`);
    assert.equal(last.status, 200);
    assert.equal(String(last.body), 'after', 'a rewritten list and file are served as they are now');
  } finally {
    child.kill();
    rmSync(site, { recursive: true, force: true });
  }
});

// A game of stand-in files and the page's own folder in a fresh work folder; `assemble()` puts
// them together into `site` and throws when the build step fails.
function assemblyWork() {
  const work = mkdtempSync(join(tmpdir(), 'vt-assemble-'));
  const game = join(work, 'game');
  const page = join(work, 'page');
  const site = join(work, 'site');
  mkdirSync(game);
  for (const name of ['veka-tolmik.js', 'veka-tolmik.wasm', 'veka-tolmik.data', 'veka-tolmik-more.data']) {
    writeFileSync(join(game, name), name === 'veka-tolmik.js' ? 'var game = "the game";\r\nvar built = 1;' : name);
  }
  writeFileSync(join(game, 'assets.json'), JSON.stringify({ 'veka-tolmik.data': [], 'veka-tolmik-more.data': [] }));
  cpSync(join(root, 'web/page'), page, { recursive: true });
  const assemble = () => execFileSync(process.execPath, [join(root, 'web/tools/assemble.mjs'), game, page, site], { stdio: 'pipe' });
  return { work, game, site, assemble };
}

test('assembling writes the file list whole, by renaming a finished copy', () => {
  const { work, game, site, assemble } = assemblyWork();
  try {
    assemble();
    const list = join(site, 'build-files.json');
    const before = statSync(list).ino;
    writeFileSync(join(game, 'veka-tolmik.wasm'), 'a new build');
    assemble();
    assert.notEqual(statSync(list).ino, before, 'the list is a new file, not rewritten in place');
    const { files } = JSON.parse(readFileSync(list, 'utf8'));
    assert.equal(files['veka-tolmik.wasm'], 'a new build'.length);
    const leftovers = execFileSync('ls', ['-a', site], { encoding: 'utf8' }).split('\n').filter((name) => name.includes('.tmp'));
    assert.deepEqual(leftovers, [], 'no temporary file is left');
    assert.ok(statSync(join(site, 'veka-tolmik.wasm.br')).size > 0, 'a brotli copy sits beside each file');
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test('assembling writes the scripts into the page, and the server lets exactly those run', async () => {
  const { work, game, site, assemble } = assemblyWork();
  try {
    assemble();
    const { files, scripts } = JSON.parse(readFileSync(join(site, 'build-files.json'), 'utf8'));
    for (const name of ['store.js', 'access.js', 'page.js', 'veka-tolmik.js']) {
      assert.ok(!Object.hasOwn(files, name), name + ' is no file of the site');
    }
    const server = await startServer(site, 0);
    try {
      const answer = await get(`http://127.0.0.1:${server.address().port}/`);
      const html = String(decoded(answer));
      assert.doesNotMatch(html, /<script src=/, 'no script is fetched on its own');
      assert.match(html, /function vtGameScript\(Module\) \{\nvar game = "the game";\nvar built = 1;\n\}/,
        'the game\'s script becomes the function page.js calls, its line breaks as the HTML parser reads them');
      const inPage = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)]
        .map(([, text]) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`);
      assert.equal(inPage.length, 4);
      const allowed = answer.headers['content-security-policy'].match(/script-src ([^;]*)/)[1].split(' ');
      assert.deepEqual(allowed.filter((source) => source.startsWith("'sha")).sort(), inPage.sort(),
        'the policy names each script of the page by its hash, and no other');
      assert.deepEqual(scripts.map((hash) => `'${hash}'`).sort(), inPage.sort());
    } finally {
      server.close();
    }
    // A script that would end its element early stops the build.
    writeFileSync(join(game, 'veka-tolmik.js'), 'var text = "</script><script>alert(1)";');
    assert.throws(assemble, /cannot go inside a <script> element/);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test('a list whose script hashes are malformed is a failure of each request, not of the server', async () => {
  const site = makeSite();
  const server = await startServer(site, 0);
  try {
    const list = join(site, 'build-files.json');
    const good = JSON.parse(readFileSync(list, 'utf8'));
    const port = server.address().port;
    for (const scripts of [["sha256-x' 'unsafe-inline"], [7], 'sha256-abc']) {
      writeFileSync(list, JSON.stringify({ ...good, scripts }));
      const answer = await get(`http://127.0.0.1:${port}/`);
      assert.equal(answer.status, 500, JSON.stringify(scripts));
      assert.match(answer.headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval';/, 'no script source but the page\'s own');
    }
  } finally {
    server.close();
    rmSync(site, { recursive: true, force: true });
  }
});

