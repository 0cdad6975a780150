// The browser's own drawing, held against the desktop's drawing of the same screens. Both run the
// same app on a virtual clock and come to the same stops by the same taps, so what differs is how
// the two canvases paint: colours, tints, where pictures land, how large texts are.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildFolder } from './support/browser.mjs';
import { visitTest } from './support/visit.mjs';

// A computer's window of the desktop references' size, at one pixel a point.
const computer = { viewport: { width: 540, height: 960 } };

// The two rasterisers set the same glyph up to a pixel apart, and smooth edges their own ways: a
// mean over a cell of this side takes that in, up to 17 of 255 on the largest letters. A picture
// moved by three pixels, or a text a tenth larger, changes some cell's mean by 43 or more.
const cell = 8;
const tolerance = 32;

const desktop = mkdtempSync(join(tmpdir(), 'desktop-drawing-'));
after(() => rmSync(desktop, { recursive: true }));
execFileSync(`${buildFolder}release/tests/draw_references`, [desktop]);
// The pictures of the last run's differences, and no older ones.
const failures = `${buildFolder}web/drawing-differences`;
rmSync(failures, { recursive: true, force: true });
const comparer = fileURLToPath(new URL('support/pictures.js', import.meta.url));

/** How each stop of draw_references.cpp is reached, by the same taps. */
for (const [stop, reach] of [
  [
    'story',
    async (visit) => {
      await visit.openMenu();
      await visit.tapText('the Story');
      await visit.tapText('Once Upon a Now...');
    },
  ],
  ['model', (visit) => visit.openModel()],
  [
    'summary',
    async (visit) => {
      await visit.openModel();
      await visit.tap(await visit.playButton());
    },
  ],
  [
    'popup',
    async (visit) => {
      await visit.openMenu();
      for (const text of ['&', 'Question 1', 'Yes', 'Check Answer']) await visit.tapText(text);
    },
  ],
]) {
  visitTest(`the browser draws the ${stop} as the desktop does`, computer, async (visit, page) => {
    await reach(visit);
    const browserUrl = await page.locator('canvas').evaluate((canvas) => canvas.toDataURL());
    const desktopFile = join(desktop, `${stop}.png`);
    const desktopUrl = `data:image/png;base64,${readFileSync(desktopFile).toString('base64')}`;
    await page.addScriptTag({ path: comparer });
    const found = await page.evaluate(
      ([...pictures]) => comparePictures(...pictures),
      [browserUrl, desktopUrl, { cell, tolerance }],
    );
    assert.equal(found.sizes, undefined, `the ${stop}: the pictures' sizes differ`);
    if (!found.cells.length) return;

    mkdirSync(failures, { recursive: true });
    const saved = (name) => join(failures, `${stop}-${name}.png`);
    const write = (name, url) => writeFileSync(saved(name), decoded(url));
    write('browser', browserUrl);
    copyFileSync(desktopFile, saved('desktop'));
    write('difference', found.difference);
    assert.fail(describe(stop, found.cells, saved('*')));
  });
}

const decoded = (dataUrl) => Buffer.from(dataUrl.split(',')[1], 'base64');

/** Where the differing cells lie, how much they differ, and where to look at them. */
function describe(stop, cells, pictures) {
  const sides = (side) => cells.map((it) => it[side]);
  const [left, top] = [Math.min(...sides('left')), Math.min(...sides('top'))];
  const { width, height } = computer.viewport;
  const right = Math.min(Math.max(...sides('left')) + cell, width);
  const bottom = Math.min(Math.max(...sides('top')) + cell, height);
  const worst = cells.reduce((a, b) => (b.difference > a.difference ? b : a));
  const colour = (rgb) => `rgb(${rgb.join(' ')})`;
  return [
    `the ${stop} as the browser draws it differs from the desktop's drawing in ${cells.length} ` +
      `cells of ${cell}x${cell} px, within ${left},${top} to ${right},${bottom}`,
    `most at ${worst.left},${worst.top}: a mean colour of ${colour(worst.inBrowser)} in the ` +
      `browser and ${colour(worst.onDesktop)} on the desktop, ${worst.difference} apart ` +
      `(${tolerance} may be)`,
    `pictures: ${pictures}`,
  ].join('\n');
}
