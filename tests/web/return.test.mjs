// Leaving the app's page in its tab and coming back to it through the history, in each engine. A
// browser may keep the page in its back-forward cache and show it again, script and all, as it
// stood; WebKit does so with the canvas emptied.

import assert from 'node:assert/strict';
import {
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serve } from '../../src/hosts/web/serve.mjs';
import { buildFolder, seedProgress } from './support/browser.mjs';
import { engines } from './support/engines.mjs';

const shapes = [
  ['a laptop', { width: 1366, height: 768 }],
  [
    'an iPhone',
    { width: 447, height: 800 },
    'Mozilla/5.0 (iPhone; CPU iPhone OS 18_6 like Mac OS X) AppleWebKit/605.1.15 ' +
      '(KHTML, like Gecko) Version/18.6 Mobile/15E148 Safari/604.1',
  ],
];

// The same screen, shot twice by one engine, differs in no cell; an empty one in most.
const sameScreen = { cell: 8, tolerance: 32 };
// Only there so that a wait that never ends is reported.
const longestWait = 10_000;
const hung = { timeout: 60_000 };

/**
 * The built site, whose page runs on the virtual clock, notes what it draws and how it is shown,
 * and has been through the first screens. Beside it lies another page of the site.
 */
function testSite() {
  const work = mkdtempSync(`${tmpdir()}/quorvane-return-`);
  const site = `${buildFolder}web/site`;
  for (const name of readdirSync(site)) {
    if (name !== 'index.html') symlinkSync(`${site}/${name}`, `${work}/${name}`);
  }
  const support = ['virtual_clock.js', 'recorder.js', 'pictures.js'];
  for (const name of support) {
    symlinkSync(fileURLToPath(new URL(`support/${name}`, import.meta.url)), `${work}/${name}`);
  }
  const notes = `<script>
    (${seedProgress})();
    window.shows = [];
    addEventListener('pageshow', (event) => shows.push({ fromCache: event.persisted }));
  </script>`;
  const scripts = support.map((name) => `<script src="${name}"></script>`).join('');
  const page = readFileSync(`${site}/index.html`, 'utf8');
  writeFileSync(`${work}/index.html`, page.replace('<head>', `<head>${scripts}${notes}`));
  writeFileSync(`${work}/away.html`, '<!DOCTYPE html><title>Away</title><p>Another page');
  return work;
}

/** Evaluates `condition` in the tab until it holds, also while the tab goes to another page. */
async function waitFor(tab, what, condition) {
  for (const started = Date.now(); Date.now() - started < longestWait; ) {
    if (await tab.evaluate(condition).catch(() => false)) return;
  }
  assert.fail(`${what} within ${longestWait / 1000} s`);
}

const settle = (tab) => tab.evaluate(() => virtualClock.settle(10));
const words = (tab) => tab.evaluate(() => drawn.texts.map(({ text }) => text).join(' '));

async function tap(tab, point) {
  await tab.evaluate(() => virtualClock.skip(1000)); // Or two taps would make a double one.
  await tab.click(point);
  await settle(tab);
}

/** Taps the frontmost text that reads so, or else the picture that lies furthest in a direction. */
async function tapOn(tab, textOrDirection) {
  const found = await tab.evaluate((sought) => {
    if (typeof sought === 'string') return drawn.texts.findLast(({ text }) => text === sought);
    const reach = ({ x, y }) => x * sought[0] + y * sought[1];
    return drawn.pictures.reduce((a, b) => (reach(b) >= reach(a) ? b : a));
  }, textOrDirection);
  await tap(tab, found ?? assert.fail(`no "${textOrDirection}" among: ${await words(tab)}`));
}

// Each way reaches a screen and leaves it, and a tap on one of the screen's entries opens the next.
const informationIcon = [-1, 1];
const backIcon = [-1, -1];
const ways = [
  {
    name: 'follows another page of the site and comes back',
    reach: (tab) => tapOn(tab, informationIcon),
    leave: (tab) => tab.evaluate(() => (location.href = 'away.html')),
    comeBack: (tab) => tab.back(),
    entry: 'Related Reading',
    opens: /^Related Reading Costanza/,
  },
  {
    name: 'goes back from the main menu, and forward again',
    async reach(tab) {
      // So that the app takes the browser's back, which it does only once touched.
      await tapOn(tab, informationIcon);
      await tapOn(tab, backIcon);
    },
    leave: (tab) => tab.back(),
    comeBack: (tab) => tab.forward(),
    entry: 'the Model',
    opens: /\b0 yr\b/,
  },
];

/** Leaves the screen that `way` reaches, comes back, and holds what shows against what showed. */
async function leaveAndComeBack(tab, address, { reach, leave, comeBack, entry, opens }) {
  await tab.goto(`${address}away.html`);
  await tab.goto(address);
  await waitFor(tab, 'the app starts', () => !document.querySelector('progress'));
  await settle(tab);
  await reach(tab);
  const shown = await tab.screenshot();

  await leave(tab);
  await waitFor(tab, 'the app leaves its page', () => location.href.endsWith('away.html'));
  await comeBack(tab);
  // A page loaded anew would show its screen however the app drew.
  await waitFor(tab, 'the page shows again from the cache', () => window.shows?.length > 1);
  assert.deepEqual(await tab.evaluate(() => shows), [{ fromCache: false }, { fromCache: true }]);
  await settle(tab);
  const { cells } = await tab.evaluate(
    ([now, then, options]) => comparePictures(now, then, options),
    [await tab.screenshot(), shown, sameScreen],
  );
  const { left, top, inBrowser, onDesktop: before } = cells?.[0] ?? {};
  const example = `such as at ${left},${top} ${inBrowser} where it was ${before}`;
  assert.equal(cells?.length, 0, `${cells?.length} cells of the screen differ, ${example}`);

  await tapOn(tab, entry);
  assert.match(await words(tab), opens);
}

const site = testSite();
after(() => rmSync(site, { recursive: true }));

// All tabs go at once.
describe('back in the tab', { concurrency: true }, () => {
  for (const [engine, start] of Object.entries(engines)) {
    describe(engine, () => {
      let browser;
      let server;
      before(async () => ([browser, server] = await Promise.all([start(), serve(site)])), hung);
      after(() => Promise.all([browser?.stop(), server?.close()]));

      for (const [shape, viewport, userAgent] of shapes) {
        for (const way of ways) {
          test(`on ${shape}, it shows its screen again when one ${way.name}`, hung, async (t) => {
            const tab = await browser.open(viewport, userAgent);
            t.after(() => tab.close());
            await leaveAndComeBack(tab, server.address, way);
          });
        }
      }
    });
  }
});
