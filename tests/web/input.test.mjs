// Fingers, the mouse and the keys reach the app, and the browser does nothing of its own with them.

import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';

import { serve } from '../../src/hosts/web/serve.mjs';
import { laptop, phone, seedProgress } from './support/browser.mjs';
import { Visit, visitTest } from './support/visit.mjs';
import { Waiter } from './support/waiter.mjs';

/** The size of the largest of the arrows' signs, which grow with the model. */
async function zoomOf(visit) {
  const signs = (await visit.drawn()).texts.filter(({ text }) => text === '+');
  return Math.max(...signs.map(({ size }) => size));
}

visitTest('a pinch zooms the model and not the page', phone, async (visit, page) => {
  await visit.openModel();
  const before = await zoomOf(visit);
  const [x, y] = [195, 422];
  const apart = (reach) => [
    { x, y: y - reach },
    { x, y: y + reach },
  ];
  await visit.fingers('touchStart', ...apart(60));
  for (const reach of [80, 100, 120]) await visit.fingers('touchMove', ...apart(reach));
  await visit.fingers('touchEnd');
  await visit.settle();

  assert.ok((await zoomOf(visit)) > 1.5 * before);
  assert.deepEqual(await page.evaluate(() => [visualViewport.scale, scrollX, scrollY]), [1, 0, 0]);
});

visitTest('double clicks zoom the model in, further in, and out', laptop, async (visit, page) => {
  await visit.openModel();
  const zooms = [await zoomOf(visit)];
  for (let times = 0; times < 3; ++times) {
    await page.evaluate(() => virtualClock.skip(1000));
    await page.mouse.dblclick(683, 384);
    await visit.settle();
    zooms.push(await zoomOf(visit));
  }
  const [before, zoomedIn, further, out] = zooms;
  assert.ok(zoomedIn > 1.5 * before && further > 1.2 * zoomedIn, `zooms of ${zooms}`);
  assert.ok(Math.abs(out - before) < 0.01 * before, `the third double click zooms to ${out}`);
});

/** The middle of each sign on the arrows, in the window's points. */
async function signsOf(visit) {
  const signs = (await visit.drawn()).texts.filter(({ text }) => text === '+');
  return signs.map(({ x, y }) => ({ x: Math.round(x), y: Math.round(y) }));
}

// The page turns points into the canvas's pixels, and the app pixels into its content, so the
// wheel and drags go as far on the screen at every density.
for (const density of [1, 2, 3]) {
  const device = { viewport: { width: 540, height: 960 }, deviceScaleFactor: density };
  const name = `at ${density} pixels a point, the wheel and drags go as far`;
  visitTest(name, device, async (visit, page) => {
    await visit.openModel();
    await visit.find('0 yr');
    const slidersIcon = await visit.outermostPicture(1, -1);
    await page.mouse.dblclick(270, 480);
    await visit.settle();
    const before = await signsOf(visit);
    const drag = { x: 60, y: -40 };
    await visit.press({ x: 150, y: 700 });
    for (const share of [0.25, 0.5, 0.75, 1]) {
      await visit.moveTo({ x: 150 + share * drag.x, y: 700 + share * drag.y });
    }
    await visit.release();
    await visit.settle();
    // Those off the screen are not drawn.
    const inside = ({ x, y }) => x > 50 && x < 490 && y > 50 && y < 910;
    const moved = before.map(({ x, y }) => ({ x: x + drag.x, y: y + drag.y })).filter(inside);
    const after = (await signsOf(visit)).filter(inside);
    assert.ok(moved.length >= 3, `only ${moved.length} signs stay in view`);
    assert.deepEqual(after, moved, `the signs of the zoomed picture follow a drag by 60,-40`);

    await visit.tap(slidersIcon);
    // The handle of "Population" stands at 2,000 of 0 to 5,000, level with the track.
    const { texts } = await visit.drawn();
    const [least, most] = ['0', '5,000'].map((end) => texts.find(({ text }) => text === end));
    const track = (share) => ({ x: least.x + share * (most.x - least.x), y: least.y - 20 });
    await visit.press(track(0.4));
    await visit.moveTo(track(0.6));
    await visit.moveTo(track(0.8));
    await visit.release();
    await visit.settle();
    assert.match(await visit.words(), /Population 4,000 /, 'the slider is where it was dragged to');

    const row = await visit.find('Demand Per Person');
    await page.mouse.move(row.x, row.y);
    await page.evaluate(() => {
      window.wheel = new Promise((resolve) => addEventListener('wheel', resolve));
    });
    await page.mouse.wheel(0, 50);
    // A wheel of 50 reaches a page whose density Chromium emulates as 50 / density, so the list is
    // held to what the page was told.
    const { deltaY, defaultPrevented } = await page.evaluate(async () => {
      const { deltaY, defaultPrevented } = await window.wheel;
      return { deltaY, defaultPrevented };
    });
    assert.ok(defaultPrevented);
    await visit.settle();
    const scrolled = row.y - (await visit.find('Demand Per Person')).y;
    assert.ok(Math.abs(scrolled - deltaY) < 0.5, `the list scrolls ${scrolled} for ${deltaY}`);
  });
}

/** The distance between two lines of the first text that runs over more than one. */
function lineOf({ texts }) {
  const next = texts.findIndex(
    ({ y, size }, index) =>
      index > 0 &&
      size === texts[index - 1].size &&
      y > texts[index - 1].y &&
      y - texts[index - 1].y < 2 * size,
  );
  return texts[next].y - texts[next - 1].y;
}

// Browsers count the wheel in pixels, in lines (as Firefox does) or in pages. Each way, the list
// scrolls towards its end as far as the wheel says: so many of the window's points, lines of the
// list's text give or take a browser's idea of a line, or heights of the screen. Half a page leaves
// some of the list in view to measure by. A pinch on a touchpad comes as a wheel with Ctrl held,
// and scrolls nothing. In a window made smaller once the app has started, which scales the content
// down, the list still goes as far on the screen.
const smaller = { width: 1366, height: 256 };
for (const [name, wheel, reach, resized] of [
  ['the wheel in pixels scrolls', { deltaMode: 0, deltaY: 120 }, () => 120],
  ['the wheel in lines scrolls', { deltaMode: 1, deltaY: 3 }, (line) => 3 * line],
  ['the wheel in pages scrolls', { deltaMode: 2, deltaY: 0.5 }, (line, screen) => 0.5 * screen],
  ["a touchpad's pinch scrolls", { deltaMode: 0, deltaY: 120, ctrlKey: true }, () => 0],
  ['in a smaller window, the wheel scrolls', { deltaMode: 0, deltaY: 60 }, () => 60, smaller],
]) {
  visitTest(`${name} a list as far as it says`, laptop, async (visit, page) => {
    await visit.openMenu();
    await visit.tap(await visit.outermostPicture(-1, 1)); // The information icon.
    await visit.tapText('Key Limitations');
    if (resized) {
      await page.setViewportSize(resized);
      await page.locator(`canvas[width="${resized.width}"][height="${resized.height}"]`).waitFor();
      await visit.settle();
    }
    const before = await visit.drawn();
    const lowest = before.texts.at(-1);
    const { width, height } = page.viewportSize();
    const at = { clientX: width / 2, clientY: 0.65 * height };
    const init = { ...wheel, ...at, bubbles: true, cancelable: true };
    const defaultPrevented = await page.evaluate((init) => {
      const under = document.elementFromPoint(init.clientX, init.clientY);
      return !under.dispatchEvent(new WheelEvent('wheel', init));
    }, init);
    assert.ok(defaultPrevented, 'the browser scrolls or zooms the page');
    await visit.settle();
    const scrolled = lowest.y - (await visit.find(lowest.text)).y;
    const expected = reach(lineOf(before), page.viewportSize().height);
    assert.ok(
      expected === 0 ? scrolled === 0 : scrolled > expected / 2 && scrolled < expected * 2,
      `${JSON.stringify(wheel)} scroll the list ${scrolled} points, for ${expected}`,
    );
  });
}

for (const [name, device, interrupt] of [
  ['a cancelled touch', phone, (visit) => visit.fingers('touchCancel')],
  [
    'a lost focus',
    laptop,
    async (visit) => {
      await visit.page.evaluate(() => dispatchEvent(new Event('blur')));
      await visit.release();
    },
  ],
  [
    'a hidden page',
    phone,
    async (visit) => {
      await visit.page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      await visit.release();
    },
  ],
]) {
  visitTest(`${name} lets go of a button without pressing it`, device, async (visit) => {
    await visit.openMenu();
    const atRest = await visit.find('the Model');
    await visit.press(atRest);
    await visit.settle();
    assert.notEqual((await visit.find('the Model')).size, atRest.size);
    await interrupt(visit);
    await visit.settle();
    assert.deepEqual(await visit.find('the Model'), atRest);
  });
}

visitTest(
  'the other mouse button presses nothing, opens no menu, and leaves the main one its press',
  laptop,
  async (visit, page) => {
    await visit.openMenu();
    await page.evaluate(() => addEventListener('contextmenu', (event) => (window.menu = event)));
    const { x, y } = await visit.find('the Model');
    await page.mouse.click(x, y, { button: 'right' });
    await visit.settle();
    await visit.find('the Story');
    assert.ok(await page.evaluate(() => window.menu.defaultPrevented));

    // While the other is held, the main button's release comes to the page as a move.
    await page.evaluate(() => virtualClock.skip(1000));
    await page.mouse.down();
    await page.mouse.down({ button: 'right' });
    await page.mouse.up();
    await visit.settle();
    await visit.find('0 yr');
    await page.mouse.up({ button: 'right' });
  },
);

/** Goes back, and waits for the page to have stepped forward again, failing after a bound. */
async function backInVain(page) {
  const cameBack = page.evaluate(
    () =>
      new Promise((resolve) => {
        addEventListener('popstate', () => history.state && resolve());
        history.back();
      }),
  );
  const waiter = new Waiter();
  let outcome;
  cameBack.then(
    () => (outcome = {}),
    (error) => (outcome = { error }),
  );
  cameBack.finally(waiter.wake).catch(() => {});
  await waiter.until('the page to step forward again after back on the model screen', () => outcome);
  if (outcome.error) throw outcome.error;
}

for (const [name, goBack] of [
  ["the browser's back", (page) => page.evaluate(() => history.back())],
  ['the "b" key', (page) => page.keyboard.press('b')],
]) {
  visitTest(`${name} leaves the page from the main menu alone`, laptop, async (visit, page) => {
    const pageBefore = `${visit.address}before.txt`;
    await page.route(pageBefore, (route) => route.fulfill({ body: 'the page before' }));
    await page.route('**/favicon.ico', (route) => route.fulfill());
    await page.goto(pageBefore);
    await visit.openModel();
    await page.keyboard.press('b');
    await backInVain(page);
    await backInVain(page);
    await visit.settle();
    await visit.find('0 yr');

    await page.reload();
    await visit.started();
    await goBack(page);
    await page.waitForURL(pageBefore);
  });
}

visitTest('a key acts only on the screen where it went down', laptop, async (visit, page) => {
  await visit.openModel();
  // Each way out is noted in place of being taken, so that the visit goes on.
  await page.evaluate(() => {
    window.exits = [];
    history.go = (delta) => exits.push(`go ${delta}`);
    window.close = () => exits.push('close');
  });
  const exitsSince = () => page.evaluate(() => exits.splice(0).length);

  await page.keyboard.down('b');
  await visit.tap(await visit.outermostPicture(-1, -1));
  await visit.find('the Model');
  await page.keyboard.down('b'); // As a key held down repeats.
  await page.keyboard.up('b');
  await visit.settle();
  assert.equal(await exitsSince(), 0, 'b held from the model screen leaves the main menu');

  const press = (key) => () => page.keyboard.press(key);
  const others = ['Space', 'Enter', 'Escape', 'Tab', 'Shift', 'Backspace', 'ArrowLeft', 'ArrowUp'];
  for (const [name, leaves, act] of [
    ['b', true, press('b')],
    ['Shift+B', true, press('Shift+B')],
    ["the browser's back", true, () => page.evaluate(() => history.back())],
    ...[...others, 'ArrowRight', 'ArrowDown', 'a', 'n', 'q'].map((key) => [key, false, press(key)]),
    // The browser's own shortcuts.
    ...['Control+b', 'Alt+b', 'Meta+b'].map((key) => [key, false, press(key)]),
  ]) {
    await act();
    await visit.settle();
    assert.equal(await exitsSince(), leaves ? 1 : 0, `${name} on the main menu`);
  }
});

visitTest(
  'with no page to go back to, an exit leaves the app running',
  laptop,
  async (visit, page) => {
    await visit.openMenu();
    // As if the browser had refused to close the tab.
    await page.evaluate(() => {
      Object.defineProperty(history, 'length', { value: 2 });
      window.close = () => (window.askedToClose = true);
    });
    await page.keyboard.press('b');
    assert.ok(await page.evaluate(() => window.askedToClose));
    await visit.tapText('the Model');
    await visit.find('0 yr');
  },
);

const exitIcon = { x: 39, y: 31 };

visitTest('the exit icon leads to the page before', phone, async (visit, page) => {
  await visit.openMenu();
  await visit.press(exitIcon);
  await visit.release();
  await page.waitForURL('about:blank');
});

visitTest("as its tab's first page the app shows no exit icon", phone, async (visit, page) => {
  await page.addInitScript(seedProgress);
  await page.evaluate((address) => location.replace(address), visit.address);
  await page.waitForURL(visit.address);
  const expectNoIcon = async () => {
    await visit.started();
    await visit.find('the Story');
    assert.equal(await visit.hasPictureAt(exitIcon.x, exitIcon.y), false);
  };
  await expectNoIcon();

  // A touch makes the history longer, with nothing behind the app all the same.
  await visit.tap({ x: 195, y: 700 });
  await page.reload();
  await expectNoIcon();
  await page.goBack();
  await page.reload();
  await expectNoIcon();
});

visitTest('in a tab that a script opened, the exit icon closes it', phone, async (visit, page) => {
  await page.context().addInitScript(seedProgress);
  const [tab] = await Promise.all([
    page.waitForEvent('popup'),
    page.evaluate((address) => open(address), visit.address),
  ]);
  const opened = await Visit.inTab(tab, visit.address, visit.device);
  await opened.started();
  assert.ok(await opened.hasPictureAt(exitIcon.x, exitIcon.y), 'no exit icon');
  const closed = tab.waitForEvent('close');
  await opened.press(exitIcon);
  await opened.release();
  await closed;
  assert.deepEqual(opened.errors, []);
});

for (const [name, sandbox] of [
  ['a frame', ''],
  ['a sandboxed frame', 'allow-scripts allow-same-origin allow-popups allow-downloads'],
]) {
  visitTest(`in ${name} the app leaves the tab's history alone`, phone, async (visit, page) => {
    const server = await serve(fileURLToPath(new URL('support', import.meta.url)));
    await page.addInitScript(seedProgress);
    await page.goto(`${server.address}lesson.html`).finally(server.close);
    if (sandbox) await page.locator('iframe').evaluate((it, to) => (it.sandbox = to), sandbox);
    visit.frame = page.frames()[1];
    await visit.frame.goto(visit.address);
    await visit.started();
    const length = await page.evaluate(() => history.length);

    await visit.frame.evaluate(() => focus());
    await page.keyboard.press('b');
    const hasExitIcon = await visit.hasPictureAt(exitIcon.x, exitIcon.y);
    await visit.tapText('the Model');
    await visit.find('0 yr');
    assert.equal(await page.evaluate(() => history.length), length);
    assert.equal(hasExitIcon, false);
    await page.evaluate(() => history.back());
    await page.waitForURL('about:blank');
  });
}
