// What the page takes the device for, how it fits the window, and how it sets text.

import assert from 'node:assert/strict';

import { laptop, phone } from './support/browser.mjs';
import { visitTest } from './support/visit.mjs';

const small = { viewport: { width: 360, height: 640 } };
const handheld = { ...small, isMobile: true, hasTouch: true };

for (const [name, device, system, expected] of [
  ['an Android phone', handheld, 'Linux; Android 10; K', { exit: true, camera: true }],
  ['an Android tablet', handheld, 'X11; Linux x86_64', { exit: true, camera: true }],
  [
    'an iPhone',
    handheld,
    'iPhone; CPU iPhone OS 17_0 like Mac OS X',
    { exit: false, camera: true },
  ],
  ['an iPad', handheld, 'Macintosh; Intel Mac OS X 10_15_7', { exit: false, camera: true }],
  ['a Mac', small, 'Macintosh; Intel Mac OS X 10_15_7', { exit: false, camera: false }],
  ['a touch Chromebook', handheld, 'X11; CrOS x86_64 14541.0.0', { exit: false, camera: false }],
]) {
  const userAgent = `Mozilla/5.0 (${system})`;
  visitTest(`${name} gets its own buttons`, { ...device, userAgent }, async (visit) => {
    if (device.hasTouch) {
      await visit.devTools.send('Emulation.setTouchEmulationEnabled', {
        enabled: true,
        maxTouchPoints: 5,
      });
    }
    await visit.openMenu();
    const exit = await visit.hasPictureAt(36, 29);
    await visit.tapText('the Model');
    assert.deepEqual({ exit, camera: await visit.hasPictureAt(335, 611) }, expected);
  });
}

const canvasSize = (page) =>
  page.locator('canvas').evaluate(({ width, height }) => [width, height]);

visitTest('a wide window shows a 9:16 portrait in its middle', laptop, async (visit) => {
  await visit.openMenu();
  const [info, rate] = [await visit.outermostPicture(-1, 0), await visit.outermostPicture(1, 0)];
  // The two icons stand at 12% and 88% of the content's width.
  assert.ok(Math.abs((rate.x - info.x) / 0.76 - (768 * 9) / 16) < 2);
  assert.ok(Math.abs((rate.x + info.x) / 2 - 1366 / 2) < 2);
});

visitTest(
  'a turned phone scales the content, and touches follow it',
  phone,
  async (visit, page) => {
    await visit.openMenu();
    assert.deepEqual(await canvasSize(page), [1170, 2532]);
    const upright = await visit.find('the Story');

    await page.setViewportSize({ width: 844, height: 390 });
    await page.locator('canvas[width="2532"][height="1170"]').waitFor();
    const turned = await visit.find('the Story');
    assert.equal((turned.size / upright.size).toFixed(3), (390 / 844).toFixed(3));
    assert.equal(Math.round(turned.x), 844 / 2);
    await visit.tapText('the Model');
    await visit.find('0 yr');
  },
);

visitTest(
  'text is drawn as wide as it is measured: no kerning, no ligatures',
  laptop,
  async (visit, page) => {
    await visit.openMenu();
    const differences = await page.evaluate(async (folder) => {
      const { Font } = await import(`${folder}font.js`);
      const sample = 'AVATAR, To. office fjord 1117 “Yes” — ∞';
      const context = document.createElement('canvas').getContext('2d');
      context.textRendering = 'geometricPrecision';
      const names = ['Handlee-Regular', 'Roboto-Regular', 'RobotoCondensed-Regular'];
      return Promise.all(
        names.map(async (name) => {
          const file = await (await fetch(`${folder}resources/fonts/${name}.ttf`)).arrayBuffer();
          const font = new Font(`Quorvane-${name}`, new Uint8Array(file));
          context.font = `256px ${font.family}`;
          return Math.abs(context.measureText(sample).width / 256 - font.width(sample)).toFixed(3);
        }),
      );
    }, await visit.folder());
    assert.deepEqual(differences, ['0.000', '0.000', '0.000']);
  },
);
