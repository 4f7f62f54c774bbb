// The web page's budgets, measured on the built page (./dev web) in Debian's headless chromium,
// written as Google Benchmark JSON for tools/bench-table.py:
//   BM_WebTransfer    every file of the build compressed as web/tools/serve.mjs sends it to a
//                     browser that takes brotli (served_MB), with gzip -9 and raw beside it
//   BM_WebFirstFrame  navigation to the first drawn frame, fresh profile each time (median of 5)
//   BM_WebSlowPhone   a weak phone's first visit (412 x 823 at 1.75, CPU 4x slower, Slow 4G:
//                     562.5 ms latency, 1.4 Mbit/s down): navigation to the page's vt-first-frame
//                     mark (median of 3, fresh profile each), the bytes that crossed the network
//                     before it (before_first_frame_kB), and those of the whole visit as the server
//                     sent them, the service worker's included, over the build's own (visit_ratio)
//   BM_WebSecondVisit the next visit's first frame from the kept copy, same phone (median of 3)
//   BM_WebResultFrame the dearest frame of the result screen's pulses with the CPU 6x slower
//   BM_WebStillFrames animation-frame callbacks in 10 s of the settled title
//   BM_WebGameFrame   the CPU time of one frame of the 12 x 12 game screen in the page while a
//                     finger drags across the grid: what the page's main loop spends in the game
//                     per frame (median of 300)
//   node bench/web/page-budgets.mjs OUT.json
import { existsSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { GamePage, launchBrowser, newPhonePage, playToPuzzle, readPuzzle, serve, siteDir, until } from '../../tests/web/browser.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node bench/web/page-budgets.mjs OUT.json');
  process.exit(2);
}

// The value below which `share` of the values lie.
const quantile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
};
const median = (values) => quantile(values, 0.5);

function transfer() {
  const { files } = JSON.parse(readFileSync(join(siteDir, 'build-files.json'), 'utf8'));
  let gzip = 0;
  let brotli = 0;
  let raw = 0;
  let served = 0;
  for (const name of Object.keys(files)) {
    const bytes = readFileSync(join(siteDir, name));
    raw += bytes.length;
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    gzip += gzipped;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    // The server's choice: the .br beside the file when there is one, else gzip.
    served += existsSync(join(siteDir, name + '.br')) ? statSync(join(siteDir, name + '.br')).size : gzipped;
  }
  return { raw_MB: raw / 1e6, gzip_MB: gzip / 1e6, brotli_MB: brotli / 1e6, served_MB: served / 1e6 };
}

// --- a weak phone ---------------------------------------------------------------------------------

const phone = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };
// DevTools' and Lighthouse's Slow 4G: 1.4 Mbit/s (of 1024 x 1024 bits) down, 675 kbit/s up.
const slow4g = { offline: false, latency: 562.5, downloadThroughput: (1.4 * 1024 * 1024) / 8, uploadThroughput: (675 * 1024) / 8 };

// A page of its own context, on the weak phone, throttled before it navigates.
async function weakPhone(context, cpuRate) {
  const page = await context.newPage();
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', slow4g);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
  return page;
}

async function firstFrameMark(page) {
  return until('the first frame', () => page.evaluate(() => {
    const entry = performance.getEntriesByName('vt-first-frame')[0];
    return entry ? entry.startTime : 0;
  }), 120000);
}

// What the page's own requests moved before `mark`, from its resource timings.
function bytesBefore(page, mark) {
  return page.evaluate((at) => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.filter((entry) => entry.responseEnd <= at).reduce((sum, entry) => sum + entry.transferSize, 0);
  }, mark);
}

// Bytes the server sent from now on, on every connection (the service worker's too).
function countSent(server) {
  let sent = 0;
  const open = new Set();
  const onConnection = (socket) => {
    open.add(socket);
    socket.on('close', () => { sent += socket.bytesWritten; open.delete(socket); });
  };
  server.server.on('connection', onConnection);
  return () => {
    server.server.off('connection', onConnection);
    let total = sent;
    for (const socket of open) total += socket.bytesWritten;
    return total;
  };
}

async function slowPhone(browser, server, buildBytes, runs = 3) {
  const first = [];
  const before = [];
  const ratios = [];
  const second = [];
  for (let run = 0; run < runs; run++) {
    const context = await browser.createBrowserContext();
    const sent = countSent(server);
    const page = await weakPhone(context, 4);
    await page.goto(server.url + '?driver', { timeout: 120000 });
    const mark = await firstFrameMark(page);
    first.push(mark);
    before.push(await bytesBefore(page, mark));
    // The whole visit: until the offline copy is in place.
    await until('the offline copy', () => page.evaluate(() => !!navigator.serviceWorker.controller), 120000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    ratios.push(sent() / buildBytes);
    await page.close();
    // The next visit, from the kept copy.
    const again = await weakPhone(context, 4);
    await again.goto(server.url + '?driver', { timeout: 120000 });
    second.push(await firstFrameMark(again));
    await context.close();
  }
  return { first, before, ratios, second };
}

async function resultFrames(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await weakPhone(context, 6);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.goto(url + '?driver&seed=7&start=result');
  const mark = await firstFrameMark(page);
  // Each frame's end and the game's time spent in it, from the page's own frame hooks.
  await page.evaluate(() => {
    window.vtFrameLog = [];
    const post = window.Module.postMainLoop;
    window.Module.postMainLoop = function () {
      post.apply(this, arguments);
      const times = window.vtFrames.times();
      window.vtFrameLog.push([performance.now(), times[times.length - 1]]);
    };
  });
  // The pulses of both texts and the trophy run in the screen's first 3.9 s, then it leaves.
  await until('the pulses to end', () => page.evaluate((at) => performance.now() > at + 3800, mark), 60000);
  const frames = await page.evaluate((at) => window.vtFrameLog.filter(([end]) => end > at + 100 && end < at + 3800)
    .map(([, spent]) => spent), mark);
  await context.close();
  return frames;
}

async function stillFrames(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(() => {
    window.vtAnimationFrames = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => { window.vtAnimationFrames += 1; callback(time); });
  });
  await page.goto(url + '?driver&seed=7');
  await firstFrameMark(page);
  await page.evaluate(() => window.vtDriver('ads launch never'));
  // The title has settled by 4 s (its tiles landed, the banner shown).
  await until('the title to settle', () => page.evaluate(() => JSON.parse(window.vtDriver('dump')).time > 4));
  const count = await page.evaluate(() => new Promise((done) => {
    const start = window.vtAnimationFrames;
    setTimeout(() => done(window.vtAnimationFrames - start), 10000);
  }));
  await context.close();
  return count;
}

async function firstFrames(browser, url, runs = 5) {
  const times = [];
  for (let run = 0; run < runs; run++) {
    // A context of its own: no cache, no service worker, no IndexedDB from the run before.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await page.goto(url + '?driver');
    const mark = await until('the first frame', () => page.evaluate(() => {
      const entry = performance.getEntriesByName('vt-first-frame')[0];
      return entry ? entry.startTime : 0;
    }));
    times.push(mark);
    await context.close();
  }
  return times;
}

async function gameFrames(browser, url, count = 300) {
  const { page, log } = await newPhonePage(browser);
  const game = new GamePage(page, log);
  await game.open(url, '&seed=7');
  await game.driver('ads launch never');
  await playToPuzzle(game, 'Animals', 12);
  // A still screen draws nothing, so a finger drags to and fro across the grid, and each move
  // counts the dearest of the frames up to the next: the one that drew the band it moved (the
  // others find nothing changed).
  const { columns, rows } = readPuzzle(await game.dump());
  const from = { x: columns[0], y: rows[0] };
  const to = { x: columns[columns.length - 1], y: rows[rows.length - 1] };
  await game.touchDown(from);
  const times = [];
  for (let step = 0; times.length < count; step++) {
    // One cell further along the diagonal each move, back at either end.
    const last = columns.length - 1;
    const cell = step % (2 * last) < last ? step % last : last - (step % last);
    const along = cell / last;
    const before = await page.evaluate(() => window.vtFrames.count());
    await game.touchMove({ x: from.x + (to.x - from.x) * along, y: from.y + (to.y - from.y) * along });
    await game.waitFrames(1);
    const since = await page.evaluate((n) => {
      const fresh = window.vtFrames.count() - n;
      return fresh > 0 ? window.vtFrames.times().slice(-fresh) : [];
    }, before);
    if (since.length > 0) times.push(Math.max(...since));
  }
  await game.touchUp();
  await page.close();
  return times;
}

const server = await serve();
const chromium = await launchBrowser();
try {
  const sizes = transfer();
  const first = await firstFrames(chromium.browser, server.url);
  const frames = await gameFrames(chromium.browser, server.url);
  const slow = await slowPhone(chromium.browser, server, sizes.served_MB * 1e6);
  const result = await resultFrames(chromium.browser, server.url);
  const still = await stillFrames(chromium.browser, server.url);
  const entry = (name, milliseconds, counters = {}) => ({
    name, run_name: name, run_type: 'aggregate', aggregate_name: 'median', real_time: milliseconds, time_unit: 'ms',
    ...counters,
  });
  const benchmarks = [
    entry('BM_WebTransfer', 0, sizes),
    entry('BM_WebFirstFrame', median(first), { runs: first.length, max_ms: Math.max(...first) }),
    entry('BM_WebGameFrame', median(frames), { frames: frames.length, p90_ms: quantile(frames, 0.9) }),
    entry('BM_WebSlowPhone', median(slow.first), {
      runs: slow.first.length, max_ms: Math.max(...slow.first), before_first_frame_kB: median(slow.before) / 1e3,
      visit_ratio: median(slow.ratios),
    }),
    entry('BM_WebSecondVisit', median(slow.second), { runs: slow.second.length, max_ms: Math.max(...slow.second) }),
    entry('BM_WebResultFrame', Math.max(...result), { frames: result.length, median_ms: median(result) }),
    entry('BM_WebStillFrames', 0, { callbacks: still }),
  ];
  writeFileSync(out, JSON.stringify({ context: { source: 'bench/web/page-budgets.mjs' }, benchmarks }, null, 1));
  console.log(`web page: ${sizes.gzip_MB.toFixed(2)} MB gzip (${sizes.brotli_MB.toFixed(2)} MB brotli, ${sizes.raw_MB.toFixed(2)} MB raw); ` +
              `first frame ${median(first).toFixed(0)} ms (of ${first.map((t) => t.toFixed(0)).join(', ')}); ` +
              `game-screen frame ${median(frames).toFixed(2)} ms median over ${frames.length}; ` +
              `slow phone: first frame ${slow.first.map((t) => t.toFixed(0)).join(', ')} ms, ` +
              `${slow.before.map((b) => (b / 1e3).toFixed(0)).join(', ')} kB before it, visit ${slow.ratios.map((r) => r.toFixed(2)).join(', ')}x the build, ` +
              `second visit ${slow.second.map((t) => t.toFixed(0)).join(', ')} ms; ` +
              `result screen at 6x: worst ${Math.max(...result).toFixed(1)} ms of ${result.length} frames; ` +
              `still title: ${still} animation frames in 10 s`);
} finally {
  await chromium.close();
  await server.close();
}
