// A W3C WebDriver client over HTTP, as small as the tests need: a driver process started on a free
// port of 127.0.0.1, sessions, and the commands the WebKit tab uses.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { sleep } from '../browser.mjs';

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok) {
    const { error, message } = reply.value || {};
    throw new Error(`WebDriver ${method} ${path}: ${error}: ${message}`);
  }
  return reply.value;
}

export class WebDriverSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  call(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  // Runs `script` (a function body; its last argument is the callback) and waits for its answer.
  executeAsync(script, args = []) {
    return this.call('POST', '/execute/async', { script, args });
  }

  navigate(url) {
    return this.call('POST', '/url', { url });
  }

  refresh() {
    return this.call('POST', '/refresh', {});
  }

  back() {
    return this.call('POST', '/back', {});
  }

  url() {
    return this.call('GET', '/url');
  }

  setWindowRect(rect) {
    return this.call('POST', '/window/rect', rect);
  }

  async screenshot() {
    return Buffer.from(await this.call('GET', '/screenshot'), 'base64');
  }

  // Input sources and their ticks, as the standard's "perform actions" takes them; released after.
  async performActions(actions) {
    await this.call('POST', '/actions', { actions });
    await this.call('DELETE', '/actions');
  }

  close() {
    return this.call('DELETE', '');
  }
}

// The driver `command` listening on a free port; `env` is what it and its browsers get. The driver
// and the browsers it starts are a process group of their own, ended as one by close() or when
// this process ends.
export async function startWebDriver(command, env) {
  const port = await freePort();
  const child = spawn(command, [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const endGroup = () => {
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch (error) {
      // already gone
    }
  };
  process.once('exit', endGroup);
  let said = '';
  child.stderr.on('data', (part) => { said = (said + part).slice(-4000); });
  let failure = null;
  child.once('error', (error) => { failure = `${command} did not start: ${error.message}`; });
  child.once('exit', (status) => { failure ??= `${command} ended (status ${status}): ${said}`; });
  const base = `http://127.0.0.1:${port}`;
  const end = Date.now() + 20000;
  for (;;) {
    if (failure) throw new Error(failure);
    try {
      if ((await request(base, 'GET', '/status')).ready) break;
    } catch (error) {
      if (Date.now() > end) throw new Error(`${command} did not answer on port ${port}: ${said}`);
    }
    await sleep(25);
  }
  return {
    async newSession(capabilities) {
      const { sessionId } = await request(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
      return new WebDriverSession(base, sessionId);
    },
    close() {
      process.off('exit', endGroup);
      return new Promise((resolve) => {
        child.stderr.destroy();
        if (child.exitCode !== null) {
          endGroup();
          return resolve();
        }
        child.once('exit', () => resolve());
        endGroup();
      });
    },
  };
}
