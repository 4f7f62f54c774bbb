// Serves a built page on 127.0.0.1: exactly the files build-files.json lists (the folder also
// holds the libraries and build trees), gzip-compressed when the browser accepts it, as a web
// server sends them, and revalidated on every visit so a new build shows at once.
//   node web/tools/serve.mjs SITE_DIR [PORT]
// Also used by the browser tests, which start it in-process on a free port (port 0).
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

function typeOf(name) {
  const dot = name.lastIndexOf('.');
  return types[dot >= 0 ? name.slice(dot) : ''] || 'application/octet-stream';
}

export function startServer(siteDir, port = 8080, host = '127.0.0.1') {
  const cache = new Map();
  const files = () => JSON.parse(readFileSync(join(siteDir, 'build-files.json'), 'utf8')).files;

  function load(name) {
    const path = join(siteDir, name);
    const modified = statSync(path).mtimeMs;
    let entry = cache.get(name);
    if (!entry || entry.modified !== modified) {
      const bytes = readFileSync(path);
      entry = { modified, identity: bytes, gzip: gzipSync(bytes, { level: 9 }) };
      cache.set(name, entry);
    }
    return entry;
  }

  const server = createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\/+/, '');
    } catch (error) {
      response.writeHead(400).end();
      return;
    }
    if (name === '') name = 'index.html';
    if ((request.method !== 'GET' && request.method !== 'HEAD') || !Object.hasOwn(files(), name)) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found\n');
      return;
    }
    const entry = load(name);
    const accepted = String(request.headers['accept-encoding'] || '');
    const encoding = /\bgzip\b/.test(accepted) ? 'gzip' : 'identity';
    const body = entry[encoding];
    const headers = {
      'content-type': typeOf(name),
      'content-length': body.length,
      'cache-control': 'no-cache',
      vary: 'accept-encoding',
    };
    if (encoding !== 'identity') headers['content-encoding'] = encoding;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [siteDir, port = '8080'] = process.argv.slice(2);
  if (!siteDir) {
    console.error('usage: node web/tools/serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  startServer(siteDir, Number(port)).then((server) => {
    const { port: bound } = server.address();
    console.log(`Veka Tolmik is served at http://127.0.0.1:${bound}/ (Ctrl-C stops)`);
  }, (error) => {
    console.error(`web: cannot serve on port ${port}: ${error.message}`);
    process.exit(1);
  });
}
