// A virtual display and a sound server of this test process's own, started on first use and
// stopped when the process ends. Firefox draws WebGL only with a real window and WebKit's
// MiniBrowser has no headless mode, so both run on Xvfb; chromium runs there for the sound test,
// where it holds sound back as a phone does. An audio context with no output device never runs
// in firefox, so the browsers get PulseAudio with a null sink: it takes the sound and plays it
// nowhere.
import { spawn } from 'node:child_process';
import { closeSync, existsSync, mkdtempSync, openSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sleep } from '../browser.mjs';

const running = [];

function stopAll() {
  for (const { child, folder } of running.splice(0)) {
    if (child.exitCode === null) child.kill('SIGTERM');
    if (folder) rmSync(folder, { recursive: true, force: true });
  }
}

process.on('exit', stopAll);
// node --test ends a file's process with a signal when it runs too long.
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    stopAll();
    process.exit(128 + (signal === 'SIGINT' ? 2 : 15));
  });
}

// Starts `command` with what it says going to `log`, and `pipes` more pipes after its standard
// streams; the process does not wait for it, and ends it when it ends itself.
function startChild(command, args, { log, env = process.env, pipes = 0 }, folder) {
  const output = openSync(log, 'w');
  try {
    const child = spawn(command, args, { stdio: ['ignore', output, output, ...Array(pipes).fill('pipe')], env });
    child.unref();
    running.push({ child, folder });
    return child;
  } finally {
    closeSync(output);
  }
}

function describeFailure(command, child, log) {
  const said = existsSync(log) ? readFileSync(log, 'utf8').trim() : '';
  const ended = child.exitCode !== null ? ` (it ended with status ${child.exitCode})` : '';
  return `${command} did not start${ended}${said ? ': ' + said : ''}`;
}

let display = null;

// The X display (":N") of a 1600 x 1600 Xvfb, free of other windows. The server picks a free
// number itself (-displayfd), so tests running side by side never share one.
export function virtualDisplay() {
  display ??= (async () => {
    const folder = mkdtempSync(join(tmpdir(), 'vt-xvfb-'));
    const log = join(folder, 'xvfb.log');
    const child = startChild('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1600x24', '-nolisten', 'tcp', '-noreset'],
      { log, pipes: 1 }, folder);
    const number = await new Promise((resolve, reject) => {
      let text = '';
      child.once('error', (error) => reject(new Error(`Xvfb did not start: ${error.message} (install Debian's xvfb)`)));
      child.once('exit', () => reject(new Error(describeFailure('Xvfb', child, log))));
      child.stdio[3].on('data', (part) => {
        text += part;
        if (text.includes('\n')) resolve(text.trim());
      });
    });
    child.stdio[3].destroy();
    child.removeAllListeners('exit');
    return ':' + number;
  })();
  return display;
}

let soundServer = null;

// The PULSE_SERVER address of a PulseAudio of this process's own, with one null sink.
export function nullSoundServer() {
  soundServer ??= (async () => {
    const folder = mkdtempSync(join(tmpdir(), 'vt-pulse-'));
    const socket = join(folder, 'native');
    const log = join(folder, 'pulseaudio.log');
    // Its home and runtime folders are its own: nothing of the machine's sound setup is read or
    // changed. -n: no default script, only these two modules.
    const child = startChild('pulseaudio', [
      '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no', '--disable-shm=yes', '--log-level=error',
      '--load=module-null-sink sink_name=nowhere',
      `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`,
    ], { log, env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, XDG_CONFIG_HOME: folder } }, folder);
    let failure = null;
    child.once('error', (error) => { failure = `pulseaudio did not start: ${error.message} (install Debian's pulseaudio)`; });
    child.once('exit', () => { failure ??= describeFailure('pulseaudio', child, log); });
    const end = Date.now() + 10000;
    while (!existsSync(socket)) {
      if (failure) throw new Error(failure);
      if (Date.now() > end) throw new Error(describeFailure('pulseaudio', child, log));
      await sleep(20);
    }
    child.removeAllListeners('exit');
    return 'unix:' + socket;
  })();
  return soundServer;
}

// The environment for a browser in a window on the virtual display, with the null sound server.
export async function desktopEnvironment() {
  return { ...process.env, DISPLAY: await virtualDisplay(), PULSE_SERVER: await nullSoundServer() };
}
