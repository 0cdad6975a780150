// How long a run's playback takes on the real clock: a step each frame, and a frame each 16 ms,
// whatever the rate of the display. The app itself says when each year is shown.

import assert from 'node:assert/strict';

import { laptop, phone, seedProgress } from './support/browser.mjs';
import { visitTest } from './support/visit.mjs';

// site/frame_loop.js leaves this long between frames.
const frameInterval = 16;
// Only there so that a tap that came too early, while a screen faded in, is made again.
const tapAgainAfter = 2000;

/** Taps the place that `where` gives until `shown`, run in the page with `text`, is true. */
async function tapUntil(visit, where, shown, text) {
  for (let tries = 0; ; ++tries) {
    assert.ok(tries < 30, `waited in vain for ${shown}`);
    await visit.press(await where());
    await visit.release();
    const seen = visit.page.waitForFunction(shown, text, { timeout: tapAgainAfter });
    if (await seen.then(() => true, () => false)) return;
  }
}

const drawing = (text) => window.drawn?.texts.some((drawn) => drawn.text === text);

for (const [name, device, step] of [
  ['a Chromebook', laptop, 4],
  ['a phone', phone, 2],
]) {
  visitTest(
    `on ${name} a run plays ${step} years a frame, a frame each ${frameInterval} ms`,
    device,
    async (visit, page) => {
      await page.addInitScript(seedProgress);
      await page.goto(visit.address);
      await visit.frame.locator('progress').waitFor({ state: 'detached' });
      await page.waitForFunction(drawing, 'the Model', { timeout: 60_000 });
      await tapUntil(visit, () => visit.find('the Model'), drawing, '0 yr');
      await tapUntil(visit, () => visit.playButton(), () => runFrames.length > 0);
      const ended = () => runFrames.at(-1).shown === 'summary';
      await page.waitForFunction(ended, null, { timeout: 60_000 });

      // The summary opens in the frame of the last year, 500, and hides the time box.
      const frames = await page.evaluate(() => runFrames);
      const years = Array.from({ length: 500 / step }, (_, frame) => String(frame * step));
      assert.deepEqual(frames.map(({ shown }) => shown), [...years, 'summary'], 'a step a frame');
      const took = Math.round(frames.at(-1).time - frames[0].time);
      const paced = years.length * frameInterval;
      assert.ok(
        took > paced - frameInterval && took < 1.5 * paced,
        `the ${years.length + 1} frames of a run took ${took} ms, at a pace of ${paced} ms`,
      );
    },
    { realClock: true },
  );
}
