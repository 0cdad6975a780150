// The three browser engines, each in a tab behind the same few calls: Chromium and Firefox through
// playwright, and WebKitGTK, the engine of Safari, through its own WebDriver on a virtual display.

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

import playwright from 'playwright-core';

const pathOf = (program) =>
  execFileSync('sh', ['-c', 'command -v "$0"', program]).toString().trim();
const pngUrl = (base64) => `data:image/png;base64,${base64}`;
// Only there so that a call that never ends is reported, and named. A busy machine may take long
// to open a browser.
const longestCall = 30_000;

/**
 * A tab of each engine opens with `open(viewport, userAgent)`, which gives an object with
 * `goto(url)`, `evaluate(function, argument)`, `click({ x, y })` in the window's coordinates,
 * `back()`, `forward()`, `screenshot()`, a data URL of a PNG of the window, and `close()`.
 * `stop()` ends the engine.
 */
export const engines = {
  // Playwright turns off Chromium's back-forward cache, which the browser has on for its users.
  Chromium: () =>
    playwrightEngine(playwright.chromium, {
      executablePath: pathOf(process.env.CHROMIUM ?? 'chromium'),
      args: ['--disable-gpu', '--disable-quic'],
      ignoreDefaultArgs: ['--disable-back-forward-cache'],
    }),
  // Playwright's back and forward wait here for a load, and a page from the cache has none, so
  // the page's own history takes the same step.
  Firefox: () =>
    playwrightEngine(
      playwright._bidiFirefox,
      { executablePath: pathOf('firefox-esr') },
      (page) => ({
        back: () => page.evaluate(() => history.back()),
        forward: () => page.evaluate(() => history.forward()),
      }),
    ),
  WebKitGTK: webKitEngine,
};

async function playwrightEngine(type, options, history = () => ({})) {
  const browser = await type.launch(options);
  return {
    async open(viewport, userAgent) {
      const context = await browser.newContext({ viewport, userAgent });
      const page = await context.newPage();
      return {
        goto: (url) => page.goto(url),
        evaluate: (action, argument) => page.evaluate(action, argument),
        click: ({ x, y }) => page.mouse.click(x, y),
        // Neither way through the history waits for a load, since a page from the cache has none.
        back: () => page.goBack({ waitUntil: 'commit' }),
        forward: () => page.goForward({ waitUntil: 'commit' }),
        ...history(page),
        screenshot: async () => pngUrl((await page.screenshot()).toString('base64')),
        close: () => context.close(),
      };
    },
    stop: () => browser.close(),
  };
}

async function webKitEngine() {
  // Its browser needs a display. The server writes the number of a free one to descriptor 3.
  const screen = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] },
  );
  const [display] = await once(screen.stdio[3], 'data');

  return {
    async open(viewport, userAgent) {
      // A driver has one tab at a time, so each tab has a driver of its own.
      const port = await freePort();
      const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        env: { ...process.env, DISPLAY: `:${String(display).trim()}` },
        stdio: 'ignore',
      });
      try {
        return await webKitTab(`http://127.0.0.1:${port}/`, driver, viewport, userAgent);
      } catch (error) {
        driver.kill();
        throw error;
      }
    },
    stop: () => screen.kill(),
  };
}

async function webKitTab(address, driver, viewport, userAgent) {
  await driverReady(address);
  const args = ['--automation', ...(userAgent ? [`--user-agent=${userAgent}`] : [])];
  // With no time limit the driver sets no timer in the page, where the virtual clock would
  // run it.
  const options = { 'webkitgtk:browserOptions': { args }, timeouts: { script: null } };
  const capabilities = { alwaysMatch: options };
  const { sessionId } = await webDriver(address, 'POST', 'session', { capabilities });
  const call = (method, command, body) =>
    webDriver(address, method, `session/${sessionId}/${command}`, body);
  // The driver waits for a promise that the function gives.
  const evaluate = (action, argument) =>
    call('POST', 'execute/sync', {
      script: `return (${action})(arguments[0])`,
      args: [argument ?? null],
    });
  // The window's size includes its frame, which is known once it is open.
  const frame = await evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
  await call('POST', 'window/rect', {
    width: viewport.width + frame[0],
    height: viewport.height + frame[1],
  });
  const pointer = { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' } };
  const mouse = (actions) => call('POST', 'actions', { actions: [{ ...pointer, actions }] });
  return {
    goto: (url) => call('POST', 'url', { url }),
    evaluate,
    click: ({ x, y }) =>
      mouse([
        { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y) },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ]),
    back: () => call('POST', 'back', {}),
    forward: () => call('POST', 'forward', {}),
    screenshot: async () => pngUrl(await call('GET', 'screenshot')),
    close: async () => {
      await webDriver(address, 'DELETE', `session/${sessionId}`).finally(() => driver.kill());
    },
  };
}

/** The driver takes no port 0, and does not say when it listens. */
async function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  return port;
}

async function driverReady(address) {
  for (const started = Date.now(); Date.now() - started < 10_000; ) {
    const answer = await fetch(`${address}status`).catch(() => null);
    if (answer?.ok) return;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error('WebKitWebDriver did not answer within 10 s');
}

async function webDriver(address, method, command, body) {
  const response = await fetch(address + command, {
    signal: AbortSignal.timeout(longestCall),
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body && JSON.stringify(body),
  }).catch((error) => assert.fail(`WebDriver's ${command}: ${error.message}`));
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver's ${command}: ${value.error}: ${value.message}`);
  return value;
}
