// Downloads, storage, screenshots and links, also when they fail.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import playwright from 'playwright-core';

import { serve } from '../../src/hosts/web/serve.mjs';

import { buildFolder, laptop, phone, seedProgress } from './support/browser.mjs';
import { Visit, visitTest } from './support/visit.mjs';
import { Waiter } from './support/waiter.mjs';

// The browser's bars leave less of the height than the upright page will have of the width.
const sidewaysPhone = {
  ...phone,
  screen: { width: 844, height: 390 },
  viewport: { width: 844, height: 290 },
};

for (const [name, device, sizeClass] of [
  ['a laptop', laptop, '800'],
  ['a phone', phone, '1600'],
  ['a phone held sideways', sidewaysPhone, '1600'],
]) {
  visitTest(
    `${name} fetches only the site's own files, of class ${sizeClass}`,
    device,
    async (visit, page) => {
      const urls = [];
      page.on('request', (request) => urls.push(request.url()));
      await visit.openModel();
      assert.deepEqual(
        urls.filter((url) => !url.startsWith(visit.address)),
        [],
      );
      const classes = urls.flatMap((url) => url.match(/images\/\D*(\d+)/)?.[1] ?? []);
      assert.deepEqual([...new Set(classes)], [sizeClass]);
    },
  );
}

for (const [file, answer, notice] of [
  ['version.txt', (route) => route.fulfill({ status: 404 }), /could not be downloaded/],
  ['painter.js', (route) => route.abort(), /could not be downloaded/],
  ['quorvane.wasm', (route) => route.abort(), /could not be downloaded/],
  ['icons800.png', (route) => route.fulfill({ status: 404 }), /could not be downloaded/],
  [
    'picture.js',
    (route) => route.fulfill({ contentType: 'text/javascript', body: 'syntax of the future' }),
    /^Quorvane needs a newer browser/,
  ],
  ['iconsData800.json', (route) => route.fulfill({ body: '{' }), /has stopped/],
]) {
  visitTest(
    `progress shows until ${file} fails, and then a notice`,
    laptop,
    async (visit, page) => {
      let hold;
      const held = new Promise((resolve) => (hold = resolve));
      await page.route(`**/${file}`, (route) => hold(route));
      await page.goto(visit.address, { waitUntil: 'commit' });
      const route = await held;
      assert.ok(await page.locator('progress').isVisible());

      await answer(route);
      assert.match(await page.getByRole('alert').innerText(), notice);
      assert.equal(await page.locator('progress').count(), 0);
      assert.notDeepEqual(visit.errors.splice(0), []);
    },
  );
}

// Each file that the app downloads is held back until the one before it has moved the bar.
visitTest(
  'the bar rises as each file arrives, and is full as the app shows',
  laptop,
  async (visit, page) => {
    const waiter = new Waiter();
    const bar = [];
    const held = [];
    await page.exposeFunction('noteBar', (value) => bar.push(value) && waiter.wake());
    await page.addInitScript(() => {
      new MutationObserver((records) => {
        for (const { target, type, removedNodes } of records) {
          if (type === 'attributes' && target.localName === 'progress') noteBar(target.value);
          if ([...removedNodes].some((node) => node.localName === 'progress')) noteBar('gone');
        }
      }).observe(document, { subtree: true, childList: true, attributes: true });
    });
    await page.route(/\/(quorvane\.wasm|resources\.json|resources\/.*)$/, (route) => {
      held.push(route);
      waiter.wake();
    });

    await page.goto(visit.address, { waitUntil: 'commit' });
    const arrived = [];
    const values = () => `the bar's values: ${bar}`;
    for (;;) {
      const isAsked = () => held.length || bar.includes('gone');
      await waiter.until('a file asked for, or the bar gone', isAsked);
      if (!held.length) break;
      const route = held.shift();
      await route.continue();
      arrived.push(route.request().url().replace(/.*\/[0-9a-f]{12}\//, ''));
      const file = arrived.at(-1);
      await waiter.until(`the bar to move as ${file} arrived`, () => bar.length >= arrived.length);
      assert.ok(bar.at(-1) > (bar.at(-2) ?? 0), `${file}, ${values()}`);
      assert.ok(bar.length === arrived.length, `${file}, ${values()}`);
    }
    await visit.started();

    const names = await (await page.request.get(`${await visit.folder()}resources.json`)).json();
    const needed = names.filter((name) => /^(?!images\/)|^images\/\D*800/.test(name));
    const expected = ['quorvane.wasm', 'resources.json', ...needed.map((it) => `resources/${it}`)];
    assert.deepEqual(arrived.toSorted(), expected.toSorted());
    assert.deepEqual(bar.slice(-2), [1, 'gone'], values());
  },
);

visitTest('a browser too old even to ask for the scripts is told so', laptop, async (visit, page) => {
  await page.route(visit.address, async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, body: (await response.text()).replace('import(', 'import ((') });
  });
  await page.goto(visit.address);
  assert.match(await page.getByRole('alert').innerText(), /^Quorvane needs a newer browser/);
  assert.notDeepEqual(visit.errors.splice(0), []);
});

visitTest(
  'a browser without scripts is asked to switch them on',
  { ...laptop, javaScriptEnabled: false },
  async (visit, page) => {
    await page.goto(visit.address);
    assert.match(await page.locator('body').innerText(), /^Quorvane needs JavaScript/);
  },
);

visitTest('opened as a file, the page asks for a web server', laptop, async (visit, page) => {
  await page.goto(pathToFileURL(`${buildFolder}web/site/index.html`).href);
  assert.match(await page.getByRole('alert').innerText(), /folder on a web server/);
  assert.notDeepEqual(visit.errors.splice(0), []);
});

// A test tool switches the origin policy off, and so lets a file read the files beside it.
for (const [name, strictOrigins, shown] of [
  ['as it comes, asks for a web server', true, 'not-served'],
  ['with files read as one origin, starts', false, 'canvas'],
]) {
  test(`opened as a file, Firefox ${name}`, async (t) => {
    const browser = await playwright._bidiFirefox.launch({
      executablePath: execFileSync('sh', ['-c', 'command -v firefox-esr']).toString().trim(),
      firefoxUserPrefs: { 'security.fileuri.strict_origin_policy': strictOrigins },
    });
    t.after(() => browser.close());
    const page = await browser.newPage();
    await page.goto(pathToFileURL(`${buildFolder}web/site/index.html`).href);
    await page.locator('progress').waitFor({ state: 'detached' });
    const shownNow = page.locator('canvas, [role=alert]:visible');
    const names = await shownNow.evaluateAll((all) => all.map((it) => it.id || it.localName));
    assert.deepEqual(names, [shown]);
  });
}

const readme = readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
const teachersSandbox = readme.match(/sandbox="(.*)"/)[1];

/** Opens the app in a frame of another site's page, with the frame's sandbox. */
async function openInFrame(visit, sandbox) {
  const server = await serve(fileURLToPath(new URL('support', import.meta.url)));
  await visit.page.goto(`${server.address}lesson.html`).finally(server.close);
  await visit.page.locator('iframe').evaluate((frame, to) => (frame.sandbox = to), sandbox);
  visit.frame = visit.page.frames()[1];
  await visit.frame.goto(visit.address);
}

visitTest(
  'a frame that allows scripts alone is told what else it must allow',
  laptop,
  async (visit, page) => {
    await openInFrame(visit, 'allow-scripts');
    // The notice names what the frame shown to teachers allows.
    const notice = await visit.frame.getByRole('alert').innerText();
    assert.deepEqual(notice.match(/allow-[a-z-]+/g), teachersSandbox.split(' '));
    assert.equal(await visit.frame.locator('progress').count(), 0);
    assert.notDeepEqual(visit.errors.splice(0), []);
  },
);

visitTest('a save in one tab keeps what another has solved', laptop, async (visit, page) => {
  const other = await Visit.inTab(await page.context().newPage(), visit.address, laptop);
  await visit.openMenu();
  await other.openMenu();
  for (const text of ['&', 'Question 1', 'Yes', 'Check Answer']) await visit.tapText(text);
  // Storage takes a moment to reach another tab.
  const heard = Date.now() + 10_000;
  while (!(await other.document('appData.json')).levelUnlockedData?.[1]) {
    assert.ok(Date.now() < heard, 'the other tab never learns that question 1 is solved');
  }
  for (const text of ['the Story', 'Building the Model']) await other.tapText(text);

  const { levelUnlockedData, chapterUnlockedData } = await other.document('appData.json');
  assert.deepEqual([...levelUnlockedData, ...chapterUnlockedData], [true, true, true, true]);
});

function fillStorage() {
  for (let size = 1 << 23; size >= 1; size /= 2) {
    try {
      localStorage[size] = 'x'.repeat(size);
    } catch {}
  }
}

for (const [state, spoil] of [
  [
    'blocked',
    () =>
      Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('denied', 'SecurityError');
        },
      }),
  ],
  ['full', fillStorage],
]) {
  visitTest(`the app works with its storage ${state}`, laptop, async (visit, page) => {
    await page.addInitScript(spoil);
    await visit.open();
    await visit.tapText('AGREE & CONTINUE');
    await visit.find('the Model');
    await visit.open();
    await visit.find('AGREE & CONTINUE');
  });
}

function seedRecord(text) {
  if (location.href !== 'about:blank') localStorage['quorvane/appData.json'] ??= text;
}

// The app's own saves are whole, so a record that cannot be read was damaged by something else, and
// a teacher may still recover from it what a pupil had done.
for (const [name, record] of [
  ['cut short', '{"quoteShown":true,"termsAgreed":true,"levelUnlockedData":[true,true,tr'],
  ['of binary bytes', '\u0000\u0001\u007f\u00ff\ufffe\u{1f332}\u0007'],
  ['of a bare array', '[true,true,true]'],
  ['followed by stray bytes', '{"quoteShown":true,"termsAgreed":true} x'],
]) {
  visitTest(
    `a record ${name} is kept aside, and the app starts afresh`,
    laptop,
    async (visit, page) => {
      await page.addInitScript(seedRecord, record);
      // Through the quotation to the terms.
      await visit.open();
      await visit.find('AGREE & CONTINUE');
      const stored = (file) => page.evaluate((key) => localStorage[key], `quorvane/${file}`);
      assert.equal(await stored('appData.unreadable.json'), record);
      assert.deepEqual(await visit.document('appData.json'), {
        chapterUnlockedData: [true],
        levelUnlockedData: [true],
        quoteShown: true,
      });
    },
  );
}

visitTest(
  'a record that a full storage cannot keep aside is left as it was',
  laptop,
  async (visit, page) => {
    const record = '{"quoteShown":true,"termsAgreed":true,"levelUnlockedData":[true,true,tr';
    await page.addInitScript(seedRecord, record);
    await page.addInitScript(fillStorage);
    await visit.open();
    await visit.find('AGREE & CONTINUE');
    const stored = await page.evaluate(() => ({ ...localStorage }));
    assert.equal(stored['quorvane/appData.json'], record);
    assert.equal(stored['quorvane/appData.unreadable.json'], undefined);
  },
);

// Other pages of the site may keep things of their own beside it.
visitTest(
  'all that the app keeps lies in the storage under quorvane/',
  laptop,
  async (visit, page) => {
    await visit.openModel();
    await visit.tap(await visit.playButton());
    const stored = await page.evaluate(() => ({ ...localStorage }));
    assert.deepEqual(Object.keys(stored).toSorted(), [
      'quorvane/appData.json',
      'quorvane/baselineRunPopulationDynamics.json',
      'quorvane/popDyn.json',
    ]);
    assert.ok(JSON.parse(stored['quorvane/popDyn.json']).stockCount);
  },
);

for (const [where, sandbox] of [
  ['', null],
  [" in the readme's sandboxed frame", teachersSandbox],
]) {
  visitTest(
    `a screenshot${where} is downloaded as a PNG of the content`,
    phone,
    async (visit, page) => {
      if (sandbox) {
        await page.addInitScript(seedProgress);
        await openInFrame(visit, sandbox);
        await visit.started();
        await visit.tapText('the Model');
      } else {
        await visit.openModel();
      }
      const before = await visit.drawn();
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        visit.tap(await visit.outermostPicture(1, 1)),
      ]);
      assert.equal(download.suggestedFilename(), 'Quorvane.png');

      const photo = await page.evaluate(
        async (base64) => {
          const image = await createImageBitmap(
            await (await fetch(`data:image/png;base64,${base64}`)).blob(),
          );
          const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
          context.drawImage(image, 0, 0);
          const pixels = new Uint32Array(
            context.getImageData(0, 0, image.width, image.height).data.buffer,
          );
          return { width: image.width, height: image.height, isBlank: new Set(pixels).size < 100 };
        },
        readFileSync(await download.path(), 'base64'),
      );
      assert.deepEqual(photo, { width: 1170, height: 2532, isBlank: false });

      await visit.tap(await visit.outermostPicture(1, -1));
      assert.notDeepEqual(await visit.drawn(), before, 'drawing has returned to the screen');
    },
  );
}

visitTest('a link opens in a new tab, and a mail link in none', phone, async (visit, page) => {
  await page.context().route(/^https:/, (route) => route.fulfill({ body: 'elsewhere' }));
  await visit.open();
  const [tab] = await Promise.all([
    page.context().waitForEvent('page'),
    visit.tapText('Terms of Service'),
  ]);
  await tab.waitForURL(/^https:.*terms/);
  await tab.close();

  await visit.tapText('AGREE & CONTINUE');
  await visit.tap(await visit.outermostPicture(-1, 1));
  await visit.devTools.send('Page.enable');
  const asked = new Promise((resolve) =>
    visit.devTools.on('Page.frameRequestedNavigation', resolve),
  );
  await visit.tapText('Contact Us');
  assert.match((await asked).url, /^mailto:/);
  assert.equal(page.context().pages().length, 1);
});
