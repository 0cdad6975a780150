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

// Outside the texts, each pixel's mean over the 3x3 around it may differ by this, and by a share of
// how much the pixels nearby differ: as far apart as the two smooth one edge (support/pictures.js).
const byPixel = { tolerance: 5, share: 0.12 };

/** Opens the model screen on a first visit, when its help comes up. */
function beforeTheHelp() {
  if (location.href === 'about:blank') return;
  localStorage['quorvane/appData.json'] = JSON.stringify({ quoteShown: true, termsAgreed: true });
}

/**
 * The title card moves on by itself to a page that plays a run on its graph, and when the run
 * ends, so does that page.
 */
async function playStoryGraph(visit) {
  await visit.openMenu();
  await visit.tapText('the Story');
  await visit.tapText('Simulating Collapse');
  await visit.tap(await visit.playButton());
}

/** The rightmost picture level with the middle, where a picture may reach further right. */
async function nextChevron(visit) {
  const middle = visit.page.viewportSize().height / 2;
  const level = (await visit.drawn()).pictures.filter(({ y }) => Math.abs(y - middle) < 40);
  return level.reduce((a, b) => (b.x > a.x ? b : a));
}

async function playAndClose(visit) {
  await visit.openModel();
  await visit.tap(await visit.playButton());
  // The summary's tick is its frontmost picture in the middle.
  const middle = visit.page.viewportSize().width / 2;
  const pictures = (await visit.drawn()).pictures;
  await visit.tap(pictures.findLast(({ x }) => Math.abs(x - middle) < 2));
  await visit.tap(await visit.outermostPicture(-1, 1)); // The graph's icon.
}

/** How each stop of draw_references.cpp is reached, by the same taps. */
for (const [stop, reach] of [
  ['splash', (visit) => visit.open()],
  [
    'story',
    async (visit) => {
      await visit.openMenu();
      await visit.tapText('the Story');
      await visit.tapText('Once Upon a Now...');
    },
  ],
  ['storyGraph', playStoryGraph],
  [
    'storyFaded',
    async (visit) => {
      await playStoryGraph(visit);
      for (let page = 0; page < 4; ++page) await visit.tap(await nextChevron(visit));
    },
  ],
  ['model', (visit) => visit.openModel()],
  [
    'help',
    async (visit, page) => {
      await page.addInitScript(beforeTheHelp);
      await visit.openModel();
    },
  ],
  [
    'summary',
    async (visit) => {
      await visit.openModel();
      await visit.tap(await visit.playButton());
    },
  ],
  ['graph', playAndClose],
  [
    'sliders',
    async (visit) => {
      await visit.openModel();
      await visit.tap(await visit.outermostPicture(1, -1));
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
    await reach(visit, page);
    const browserUrl = await page.locator('canvas').evaluate((canvas) => canvas.toDataURL());
    const desktopFile = join(desktop, `${stop}.png`);
    const desktopUrl = `data:image/png;base64,${readFileSync(desktopFile).toString('base64')}`;
    // The cells hold the texts; the pixels, all else.
    const aside = (await visit.drawn()).texts.map(({ covers }) => covers);
    await page.addScriptTag({ path: comparer });
    const [cells, pixels] = await page.evaluate(
      ([browser, desktop, options]) =>
        Promise.all([
          comparePictures(browser, desktop, options.cells),
          comparePixels(browser, desktop, options.pixels),
        ]),
      [browserUrl, desktopUrl, { cells: { cell, tolerance }, pixels: { ...byPixel, aside } }],
    );
    assert.equal(cells.sizes, undefined, `the ${stop}: the pictures' sizes differ`);
    if (!cells.cells.length && !pixels.pixels.length) return;

    mkdirSync(failures, { recursive: true });
    const saved = (name) => join(failures, `${stop}-${name}.png`);
    const write = (name, url) => url && writeFileSync(saved(name), decoded(url));
    write('browser', browserUrl);
    copyFileSync(desktopFile, saved('desktop'));
    write('difference', cells.difference);
    write('pixels', pixels.difference);
    assert.fail(
      [describeCells(stop, cells.cells), describePixels(stop, pixels.pixels), `pictures: ${saved('*')}`]
        .filter(Boolean)
        .join('\n'),
    );
  });
}

const decoded = (dataUrl) => Buffer.from(dataUrl.split(',')[1], 'base64');

const colour = (rgb) => `rgb(${rgb.join(' ')})`;

/** Where the differing cells lie, and how much they differ. */
function describeCells(stop, cells) {
  if (!cells.length) return '';
  const sides = (side) => cells.map((it) => it[side]);
  const [left, top] = [Math.min(...sides('left')), Math.min(...sides('top'))];
  const { width, height } = computer.viewport;
  const right = Math.min(Math.max(...sides('left')) + cell, width);
  const bottom = Math.min(Math.max(...sides('top')) + cell, height);
  const worst = cells.reduce((a, b) => (b.difference > a.difference ? b : a));
  return [
    `the ${stop} as the browser draws it differs from the desktop's drawing in ${cells.length} ` +
      `cells of ${cell}x${cell} px, within ${left},${top} to ${right},${bottom}`,
    `most at ${worst.left},${worst.top}: a mean colour of ${colour(worst.inBrowser)} in the ` +
      `browser and ${colour(worst.onDesktop)} on the desktop, ${worst.difference} apart ` +
      `(${tolerance} may be)`,
  ].join('\n');
}

/** Where the pixels that the other drawing does not match lie, and the one furthest out. */
function describePixels(stop, pixels) {
  if (!pixels.length) return '';
  const within = (axis) => pixels.reduce((a, b) => Math.min(a, b[axis]), Infinity);
  const upTo = (axis) => pixels.reduce((a, b) => Math.max(a, b[axis]), 0);
  const worst = pixels.reduce((a, b) => (b.difference - b.allowed > a.difference - a.allowed ? b : a));
  return [
    `outside its texts, ${pixels.length} pixels of the ${stop} differ from the other ` +
      `drawing's in their mean over 3x3, within ${within('x')},${within('y')} to ` +
      `${upTo('x')},${upTo('y')}`,
    `most at ${worst.x},${worst.y}: ${colour(worst.inBrowser)} in the browser and ` +
      `${colour(worst.onDesktop)} on the desktop, the means ${worst.difference} apart ` +
      `(${worst.allowed} may be)`,
  ].join('\n');
}
