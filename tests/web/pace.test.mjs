// The page's own clock and frame loop, on the real clock: how long a run's playback takes, a step
// each frame and a frame each 16 ms whatever the rate of the display, and the time that the page
// gives the app with input after a rest. The app itself says when each year is shown.

import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';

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

// An app at rest asks for no frame; so long a rest leaves the page's clock far ahead of the last.
const rest = 3000;
// Of the engine's quick series and fades: a finger within this long of the last one's lift goes on
// its series, and a menu fades in for this long.
const doubleTapTime = 300;
const menuFade = 150;
// On a busy machine a frame or a message may come this late, and the page may take this long to
// start.
const busyDelay = 1500;
const startUp = 60_000;
// The page's clock starts as it loads and the app's as it starts, so a slow download sets them
// apart by this much.
const lateStart = 3000;

/** Opens the main menu, late on the page's clock, with its frames and presses noted. */
async function openMenu(visit, page) {
  const paintLog = fileURLToPath(new URL('support/paint_log.js', import.meta.url));
  await page.addInitScript({ path: paintLog });
  await page.route('**/quorvane.wasm', async (route) => {
    const late = (time) => performance.now() > time;
    await page.waitForFunction(late, lateStart, { polling: 100, timeout: startUp });
    await route.continue();
  });
  await page.addInitScript(seedProgress);
  await page.goto(visit.address);
  await page.waitForFunction(drawing, 'the Model', { timeout: startUp });
}

/** Waits until the app has drawn no frame and asked for none for `rest` ms: an idle app. */
async function rested(page) {
  const idle = (time) =>
    performance.now() - Math.max(lastAsked, paintLog.at(-1)?.time ?? 0) > time;
  await page
    .waitForFunction(idle, rest, { polling: 100, timeout: rest + 20_000 })
    .catch(() => assert.fail(`the app never rested for ${rest} ms without a frame`));
}

/** A finger down and up at once, so that no frame comes between them. */
const quickTap = (visit, point) =>
  Promise.all([visit.fingers('touchStart', point), visit.fingers('touchEnd')]);

/** Waits for a frame drawn after `since` frames in which `text` shows fully. */
async function waitForFull(page, text, since) {
  const full = ([shown, after]) => paintLog.slice(after).some(({ alphas }) => alphas[shown] === 1);
  await page
    .waitForFunction(full, [text, since], { polling: 10, timeout: busyDelay + menuFade })
    .catch(() => assert.fail(`"${text}" never showed fully`));
}

visitTest(
  'after a rest a double click zooms the model',
  laptop,
  async (visit, page) => {
    await openMenu(visit, page);
    await tapUntil(visit, () => visit.find('the Model'), drawing, '0 yr');
    await rested(page);
    const zoom = () =>
      Math.max(...window.drawn.texts.filter(({ text }) => text === '+').map(({ size }) => size));
    const before = await page.evaluate(zoom);
    await page.mouse.dblclick(683, 384);
    await page
      .waitForFunction(`(${zoom})() > 1.5 * ${before}`, null, { timeout: busyDelay })
      .catch(() => assert.fail('the model never zoomed'));
  },
  { realClock: true },
);

visitTest(
  `after a rest a tap fades the menus for ${menuFade} ms`,
  phone,
  async (visit, page) => {
    await openMenu(visit, page);
    await rested(page);
    const since = await page.evaluate(() => paintLog.length);
    await quickTap(visit, await visit.find('the Story'));
    await waitForFull(page, 'Once Upon a Now...', since);
    const took = await page.evaluate((after) => {
      const shown = paintLog.slice(after).find(({ alphas }) => alphas['Once Upon a Now...'] === 1);
      return shown.time - presses.findLast(({ type }) => type === 'pointerup').time;
    }, since);
    const fade = `the contents showed fully ${took} ms after the tap`;
    assert.ok(took >= menuFade && took < menuFade + busyDelay, fade);
  },
  { realClock: true },
);

visitTest(
  'after a rest two quick taps on the back icon act once',
  phone,
  async (visit, page) => {
    await openMenu(visit, page);
    // Each way out is noted in place of being taken, so that the visit goes on.
    await page.evaluate(() => {
      window.exits = 0;
      history.go = () => ++exits;
      window.close = () => ++exits;
    });
    const exits = () => page.evaluate(() => window.exits);
    const openModel = () => tapUntil(visit, () => visit.find('the Model'), drawing, '0 yr');
    await openModel();
    // The main menu's exit icon stands where the model screen's back icon does.
    const back = await visit.outermostPicture(-1, -1);

    // A busy machine may be too slow for a quick series, and then the pair proves nothing.
    for (let tries = 0; ; ++tries) {
      assert.ok(tries < 5, `never tapped twice within ${doubleTapTime} ms`);
      await rested(page);
      const since = await page.evaluate(() => paintLog.length);
      await quickTap(visit, back);
      await waitForFull(page, 'the Story', since);
      await quickTap(visit, back);
      const gap = await page.evaluate(() => {
        const [, lifted, again] = presses.slice(-4);
        return again.time - lifted.time;
      });
      if (gap < doubleTapTime - 50) break;
      await page.evaluate(() => (window.exits = 0));
      await openModel();
    }
    await rested(page);
    assert.equal(await exits(), 0, 'the second tap of the series pressed the exit icon');
    assert.equal((await page.evaluate(() => paintLog.at(-1).alphas['the Story'])), 1);

    // On its own, a tap there leaves.
    await quickTap(visit, back);
    await page
      .waitForFunction(() => window.exits === 1, null, { timeout: busyDelay })
      .catch(() => assert.fail('a lone tap on the exit icon does not leave'));
  },
  { realClock: true },
);
