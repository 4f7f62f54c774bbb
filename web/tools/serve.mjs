// Serves a built page on 127.0.0.1: exactly the files build-files.json lists (the folder also
// holds the libraries and build trees), brotli or gzip when the browser takes it, as a web server
// sends them, and revalidated on every visit (ETag) so a new build shows at once.
//   node web/tools/serve.mjs SITE_DIR [PORT]
// Also used by the browser tests, which start it in-process on a free port (port 0).
//
// The folder may change under it (a rebuild): the list is read again whenever its file changes,
// and anything that goes wrong with one request (a half-written list, a listed file gone or
// turned into a folder) answers that request with a 500; the server stays up. A listed path that
// leads out of the folder through a symlink is not served.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFileSync, realpathSync, statSync } from 'node:fs';
import { join, sep } from 'node:path';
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

// What the page needs and no more: its own scripts (those written into index.html by their hashes,
// `scripts` of build-files.json), styles, pictures and WebAssembly (compiling it needs
// 'wasm-unsafe-eval'), its service worker and manifest; no framing, no plugins.
export function contentSecurityPolicy(scriptHashes = []) {
  const scripts = ["'self'", "'wasm-unsafe-eval'", ...scriptHashes.map((hash) => `'${hash}'`)];
  return [
    "default-src 'self'", `script-src ${scripts.join(' ')}`, "style-src 'self' 'unsafe-inline'",
    "img-src 'self' data: blob:", "connect-src 'self'", "worker-src 'self'", "manifest-src 'self'",
    "object-src 'none'", "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'",
  ].join('; ');
}

// A script's hash as a CSP source names it: the algorithm, then the digest in base64.
const scriptHash = /^sha(256|384|512)-[A-Za-z0-9+/]+={0,2}$/;

function securityHeaders(scriptHashes) {
  return {
    'content-security-policy': contentSecurityPolicy(scriptHashes),
    'x-content-type-options': 'nosniff',
    'referrer-policy': 'no-referrer',
    'x-frame-options': 'DENY',
  };
}

// How long a connection may sit without a byte moving either way (a client that sends nothing,
// or one that stops reading what it asked for), and how long a request's headers may take.
export const defaultTimeouts = { idleMs: 30000, headersMs: 10000, keepAliveMs: 5000 };

function typeOf(name) {
  const dot = name.lastIndexOf('.');
  return types[dot >= 0 ? name.slice(dot) : ''] || 'application/octet-stream';
}

// The codings of an Accept-Encoding header with their weights: "gzip;q=0" refuses gzip.
export function acceptedCodings(header) {
  const weights = new Map();
  for (const part of String(header || '').split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';');
    if (!coding) continue;
    let q = 1;
    for (const param of params) {
      const [key, value] = param.trim().split('=');
      if (key === 'q') q = Number.isFinite(Number(value)) ? Math.min(1, Math.max(0, Number(value))) : 0;
    }
    weights.set(coding, q);
  }
  return weights;
}

// The coding to send of those on offer (best first on a tie), or identity.
export function chooseCoding(header, offered = ['br', 'gzip']) {
  const weights = acceptedCodings(header);
  const weightOf = (coding) => (weights.has(coding) ? weights.get(coding) : weights.get('*') ?? 0);
  let best = 'identity';
  let bestWeight = 0;
  for (const coding of offered) {
    const weight = weightOf(coding);
    if (weight > bestWeight) {
      best = coding;
      bestWeight = weight;
    }
  }
  return best;
}

// Whether an If-None-Match header names `etag` (weakly compared, as for GET).
function matchesEtag(header, etag) {
  if (!header) return false;
  const bare = (tag) => tag.trim().replace(/^W\//, '');
  return header.split(',').some((tag) => tag.trim() === '*' || bare(tag) === bare(etag));
}

// A file's identity on disk: a change of any of these is a new file.
const stamp = (stat) => `${stat.ino}:${stat.size}:${stat.mtimeMs}`;

export function startServer(siteDir, port = 8080, host = '127.0.0.1', timeouts = defaultTimeouts) {
  const root = realpathSync(siteDir);
  let list = { stamp: '', files: {}, scripts: [] };
  const cache = new Map();

  // The list (its files, and the hashes of the page's own scripts), read again only when
  // build-files.json changed; throws when it cannot be read.
  function readList() {
    const path = join(root, 'build-files.json');
    const now = stamp(statSync(path));
    if (now !== list.stamp) {
      const parsed = JSON.parse(readFileSync(path, 'utf8'));
      if (!parsed || typeof parsed.files !== 'object' || parsed.files === null) throw new Error('no file list');
      const scripts = parsed.scripts ?? [];
      if (!Array.isArray(scripts) || !scripts.every((hash) => typeof hash === 'string' && scriptHash.test(hash))) {
        throw new Error('the scripts\' hashes are malformed');
      }
      list = { stamp: now, files: parsed.files, scripts };
    }
    return list;
  }

  // The bytes of a listed file and its compressed forms; null when it leads out of the folder.
  function load(name) {
    const real = realpathSync(join(root, name));
    if (!real.startsWith(root + sep)) return null;
    const stat = statSync(real);
    if (!stat.isFile()) throw new Error(name + ' is not a file');
    let entry = cache.get(name);
    if (!entry || entry.stamp !== stamp(stat) || entry.real !== real) {
      const identity = readFileSync(real);
      const tag = createHash('sha256').update(identity).digest('base64url').slice(0, 22);
      entry = { stamp: stamp(stat), real, tag, bodies: { identity } };
      cache.set(name, entry);
    }
    return entry;
  }

  // The body in `coding`: brotli from the .br file the build writes beside each file (when it is
  // not older than the file), gzip made here once.
  function body(entry, coding) {
    if (coding === 'br' && entry.bodies.br === undefined) {
      entry.bodies.br = null;
      try {
        const br = realpathSync(entry.real + '.br');
        if (br.startsWith(root + sep) && statSync(br).mtimeMs >= statSync(entry.real).mtimeMs) {
          entry.bodies.br = readFileSync(br);
        }
      } catch (error) {
        // no brotli copy: gzip serves instead
      }
    }
    if (coding === 'gzip' && !entry.bodies.gzip) entry.bodies.gzip = gzipSync(entry.bodies.identity, { level: 9 });
    return entry.bodies[coding];
  }

  function answer(request, response) {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\/+/, '');
    } catch (error) {
      response.writeHead(400, securityHeaders()).end();
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...securityHeaders(), allow: 'GET, HEAD', 'content-type': 'text/plain' })
        .end('method not allowed\n');
      return;
    }
    if (name === '') name = 'index.html';
    const { files, scripts } = readList();
    const entry = Object.hasOwn(files, name) ? load(name) : null;
    if (!entry) {
      response.writeHead(404, { ...securityHeaders(), 'content-type': 'text/plain' }).end('not found\n');
      return;
    }
    let coding = chooseCoding(request.headers['accept-encoding'], ['br', 'gzip']);
    if (coding === 'br' && !body(entry, 'br')) {
      coding = chooseCoding(request.headers['accept-encoding'], ['gzip']);
    }
    // Each coding is its own representation, so its own tag.
    const etag = `"${entry.tag}${coding === 'identity' ? '' : '-' + coding}"`;
    const headers = {
      ...securityHeaders(scripts),
      'content-type': typeOf(name),
      'cache-control': 'no-cache',
      vary: 'accept-encoding',
      etag,
    };
    if (matchesEtag(request.headers['if-none-match'], etag)) {
      response.writeHead(304, headers).end();
      return;
    }
    const bytes = body(entry, coding);
    headers['content-length'] = bytes.length;
    if (coding !== 'identity') headers['content-encoding'] = coding;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : bytes);
  }

  const server = createServer((request, response) => {
    try {
      answer(request, response);
    } catch (error) {
      console.warn(`web: ${request.url}: ${error.message}`);
      if (!response.headersSent) response.writeHead(500, { ...securityHeaders(), 'content-type': 'text/plain' });
      response.end('the server could not read this file\n');
    }
  });
  // A socket with no byte moving either way for this long is closed (node destroys it).
  server.timeout = timeouts.idleMs;
  server.headersTimeout = timeouts.headersMs;
  server.requestTimeout = timeouts.idleMs;
  server.keepAliveTimeout = timeouts.keepAliveMs;
  server.on('clientError', (error, socket) => socket.destroy());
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
