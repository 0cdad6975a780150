// The app from end to end, as a phone and as a laptop meet it.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { buildFolder, laptop, phone } from './support/browser.mjs';
import { visitTest } from './support/visit.mjs';

const runFile = 'baselineRunPopulationDynamics.json';

for (const [name, device, zoomHint] of [
  ['phone', phone, /Pinch to zoom/],
  ['laptop', laptop, /Double-click to zoom/],
]) {
  visitTest(
    `${name}: from the first start to a run, and back after a reload`,
    device,
    async (visit, page) => {
      await visit.open();
      await visit.tapText('AGREE & CONTINUE');
      await visit.tapText('the Model');
      const turnPage = async () => visit.tap(await visit.outermostPicture(1, 0));
      await turnPage();
      await turnPage();
      assert.match(await visit.words(), zoomHint);
      await turnPage();
      await visit.tapText('Got it!');

      const play = await visit.playButton();
      await visit.tap(await visit.outermostPicture(1, -1));
      const [middle, end] = [await visit.find('People'), await visit.find('5,000')];
      const barY = end.y - 12;
      await visit.press({ x: middle.x, y: barY });
      await visit.moveTo({ x: end.x + 10, y: barY });
      await visit.release();
      await visit.settle();
      const tick = (await visit.drawn()).pictures.at(-1);
      await visit.tap(tick);
      await visit.tap(play);
      assert.match(await visit.words(), /Simulation Summary.*started with 5,?000 people/);

      await page.reload();
      await visit.started();
      await visit.tapText('the Model');
      assert.doesNotMatch(await visit.words(), /Play|Got it/);
      assert.equal((await visit.document('appData.json')).firstSimDone, true);
    },
  );
}

visitTest('the default run equals the native one, number for number', laptop, async (visit) => {
  await visit.openModel();
  await visit.tap(await visit.playButton());
  const native = JSON.parse(readFileSync(`${buildFolder}release/resources/${runFile}`));
  assert.deepEqual(await visit.document(runFile), native);
});

for (const rate of [60, 90, 120, 144]) {
  visitTest(`playback keeps its pace on a ${rate} Hz display`, laptop, async (visit) => {
    await visit.openModel();
    // 125 steps of four years, and a fifth of a second for the summary to fade in.
    const virtualTime = await visit.tap(await visit.playButton(), rate);
    assert.ok(virtualTime > 125 * 16 && virtualTime < 125 * 17 + 400, `it took ${virtualTime}`);
  });
}

visitTest('an error in the app stops it and says so', laptop, async (visit, page) => {
  await visit.openMenu();
  await page.evaluate(() => {
    const { fillText } = CanvasRenderingContext2D.prototype;
    CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
      if (text === 'Once Upon a Now...') throw new Error('a broken canvas');
      return fillText.call(this, text, ...rest);
    };
  });
  await visit.tapText('the Story');
  await page.getByText('Quorvane has stopped').waitFor();
  assert.equal(await page.locator('canvas').count(), 0);
  assert.match(visit.errors.splice(0).join(), /a broken canvas/);
});
