// What the browser tests hold the page against: the desktop build's own frames, made by its
// headless driver. VT_APP names the desktop executable (default build/release/app/veka-tolmik).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { frameSize } from './browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const app = resolve(process.env.VT_APP || join(root, 'build/release/app/veka-tolmik'));

// The seed of the tests' games, in the page and in the window alike.
export const seed = 7;
// The title has settled by then (its tiles have landed, the banner has loaded).
export const titleSettledSeconds = 3;

// The headless driver's frame of the title screen at `seconds`, on a first run, in a frame of
// `frame` pixels.
export function driverTitleShot(seconds, frame = frameSize) {
  const dir = mkdtempSync(join(tmpdir(), 'vt-title-'));
  try {
    const shot = join(dir, 'title.png');
    execFileSync(app, ['--headless', '--frame-size', `${frame.width}x${frame.height}`, '--settings',
      join(dir, 'settings.sqlite'), '--seed', String(seed), '--script', '-'],
    { input: `wait ${seconds}\nshot ${shot}\n`, stdio: ['pipe', 'ignore', 'pipe'] });
    return readFileSync(shot);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
