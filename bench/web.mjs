// Measures the browser app on an emulated phone, in real time: what a first visit downloads, what a
// frame of playback costs on a slow processor, and what an idle page asks for.
// Run `scripts/web --build`, then `node bench/web.mjs`. With --quick it plays one run at full speed
// and idles for a second: enough to see that it still runs through, too little to measure.

import { gzipSync } from 'node:zlib';

import { phone, seedProgress, startBrowser } from '../tests/web/support/browser.mjs';

const quick = process.argv.includes('--quick');
const slowdown = quick ? 1 : 4;
const idleTime = quick ? 1000 : 3000;

/** Runs in the page before it loads. */
function timeFrames() {
  const request = requestAnimationFrame;
  window.timing = { requests: 0, pending: 0, frames: [] };
  window.requestAnimationFrame = (call) => {
    timing.requests++;
    timing.pending++;
    return request((now) => {
      const start = performance.now();
      call(now);
      timing.frames.push({ start, script: performance.now() - start });
      timing.pending--;
    });
  };
}

const percentile = (values, share) =>
  [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1].toFixed(1);

const site = await startBrowser();
try {
  const page = await site.browser.newPage(phone);
  const devTools = await page.context().newCDPSession(page);
  const { width, height } = phone.viewport;
  const atRest = () =>
    page.waitForFunction(() => timing.pending === 0, null, { polling: 100, timeout: 0 });
  async function tap(x, y) {
    await page.touchscreen.tap(x, y);
    await page.waitForTimeout(600); // Timers may start more frames.
    await atRest();
  }

  const bodies = [];
  page.on('response', (response) => bodies.push(response.body()));
  await page.addInitScript(seedProgress);
  await page.addInitScript(timeFrames);
  await page.goto(site.address);
  await page.locator('progress').waitFor({ state: 'detached' });
  const bytes = (await Promise.all(bodies)).reduce((sum, body) => sum + gzipSync(body).length, 0);
  console.log(`first visit: ${bodies.length} files, ${(bytes / 1e6).toFixed(2)} MB after gzip`);

  const topRow = 0.08 * width;
  for (const graphRaised of quick ? [true] : [false, true]) {
    await page.reload();
    await page.waitForTimeout(4000); // The splash moves on to the menu by itself.
    await tap(width / 2, 0.45 * height);
    if (graphRaised) await tap(0.07 * width, height - topRow);

    await devTools.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await page.evaluate(() => (timing.frames = []));
    await tap(width / 2, topRow);
    await devTools.send('Emulation.setCPUThrottlingRate', { rate: 1 });

    const frames = await page.evaluate(() => timing.frames);
    if (frames.length < 250) throw new Error('the run was not played');
    const script = frames.map((frame) => frame.script);
    const intervals = frames.slice(1).map((frame, index) => frame.start - frames[index].start);
    const pace = quick ? 'full speed' : `${slowdown}x slower`;
    console.log(
      `playback, ${pace}, graph ${graphRaised ? 'raised' : 'lowered'}: ` +
        `${frames.length} frames, script ms median ${percentile(script, 0.5)}, ` +
        `p95 ${percentile(script, 0.95)}, max ${percentile(script, 1)}; ` +
        `median ms between frames ${percentile(intervals, 0.5)}`,
    );
  }

  await page.evaluate(() => (timing.requests = 0));
  await page.waitForTimeout(idleTime);
  const requests = await page.evaluate(() => timing.requests);
  console.log(`idle: ${requests} animation frames asked for in ${idleTime / 1000} s`);
} finally {
  await site.stop();
}
