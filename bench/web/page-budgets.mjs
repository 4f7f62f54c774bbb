// The web page's budgets, measured on the built page (./dev web) in Debian's headless chromium,
// written as Google Benchmark JSON for tools/bench-table.py:
//   BM_WebTransfer    every file of the build compressed as a server sends it (gzip -9, which
//                     web/tools/serve.mjs sends; brotli 11 beside it)
//   BM_WebFirstFrame  navigation to the first drawn frame, fresh profile each time (median of 5)
//   BM_WebGameFrame   the CPU time of one frame of the 12 x 12 game screen in the page while a
//                     finger drags across the grid: what the page's main loop spends in the game
//                     per frame (median of 300)
//   node bench/web/page-budgets.mjs OUT.json
import { readFileSync, writeFileSync } from 'node:fs';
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
  for (const name of Object.keys(files)) {
    const bytes = readFileSync(join(siteDir, name));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { raw_MB: raw / 1e6, gzip_MB: gzip / 1e6, brotli_MB: brotli / 1e6 };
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
  const result = (name, milliseconds, counters = {}) => ({
    name, run_name: name, run_type: 'aggregate', aggregate_name: 'median', real_time: milliseconds, time_unit: 'ms',
    ...counters,
  });
  const benchmarks = [
    result('BM_WebTransfer', 0, sizes),
    result('BM_WebFirstFrame', median(first), { runs: first.length, max_ms: Math.max(...first) }),
    result('BM_WebGameFrame', median(frames), { frames: frames.length, p90_ms: quantile(frames, 0.9) }),
  ];
  writeFileSync(out, JSON.stringify({ context: { source: 'bench/web/page-budgets.mjs' }, benchmarks }, null, 1));
  console.log(`web page: ${sizes.gzip_MB.toFixed(2)} MB gzip (${sizes.brotli_MB.toFixed(2)} MB brotli, ${sizes.raw_MB.toFixed(2)} MB raw); ` +
              `first frame ${median(first).toFixed(0)} ms (of ${first.map((t) => t.toFixed(0)).join(', ')}); ` +
              `game-screen frame ${median(frames).toFixed(2)} ms median over ${frames.length}`);
} finally {
  await chromium.close();
  await server.close();
}
