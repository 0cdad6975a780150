// One user's visit to the site, with real input from the browser and a clock that the test drives.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { seedProgress, startBrowser } from './browser.mjs';

// Few frames make a quick test.
const slowDisplay = 10;
// Only there so that a wait that never ends is reported.
const hungTest = 300_000;

/**
 * A test on a fresh device. It also fails on any console error that it has not taken out. On the
 * real clock, given `realClock`, the page's time runs on by itself, and the test waits for what it
 * is to see.
 */
export function visitTest(name, device, body, { realClock = false } = {}) {
  test(name, { timeout: hungTest }, async (t) => {
    const site = await startBrowser();
    t.after(() => site.stop());
    const context = await site.browser.newContext(device);
    const clock = realClock ? 'run_frames.js' : 'virtual_clock.js';
    for (const script of [clock, 'recorder.js']) {
      await context.addInitScript({ path: fileURLToPath(new URL(script, import.meta.url)) });
    }
    const visit = await Visit.inTab(await context.newPage(), site.address, device);
    await body(visit, visit.page, t);
    assert.deepEqual(visit.errors, []);
  });
}

export class Visit {
  errors = [];

  static async inTab(page, address, device) {
    return new Visit(address, page, await page.context().newCDPSession(page), device);
  }

  constructor(address, page, devTools, device) {
    // The app runs in `frame`, which is the tab's own unless a test embeds it.
    Object.assign(this, { address, page, devTools, device, frame: page.mainFrame() });
    page.on('pageerror', (error) => this.errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && this.errors.push(message.text()));
  }

  async open() {
    await this.page.goto(this.address);
    await this.started();
  }

  /** Where the started page has its files from. */
  folder() {
    return this.frame.evaluate(() => {
      const loaded = performance.getEntriesByType('resource');
      return new URL('.', loaded.find(({ name }) => name.endsWith('/main.js')).name).href;
    });
  }

  async openMenu() {
    await this.page.addInitScript(seedProgress);
    await this.open();
  }

  async openModel() {
    await this.openMenu();
    await this.tapText('the Model');
  }

  async started() {
    await this.frame.locator('progress').waitFor({ state: 'detached' });
    await this.settle();
  }

  /** Lets the app come to rest, and gives the virtual milliseconds that it took. */
  settle(displayRate = slowDisplay) {
    return this.frame.evaluate((rate) => virtualClock.settle(rate), displayRate);
  }

  drawn() {
    return this.frame.evaluate(() => window.drawn);
  }

  async words() {
    return (await this.drawn()).texts.map(({ text }) => text).join(' ');
  }

  /** The frontmost text that reads so. */
  async find(text) {
    const found = (await this.drawn()).texts.findLast((drawn) => drawn.text === text);
    return found ?? assert.fail(`no "${text}" among: ${await this.words()}`);
  }

  /** The picture that lies furthest in a direction, such as (1, 1) for the bottom right corner. */
  async outermostPicture(dx, dy) {
    const reach = ({ x, y }) => x * dx + y * dy;
    return (await this.drawn()).pictures.reduce((a, b) => (reach(b) >= reach(a) ? b : a));
  }

  async hasPictureAt(left, top) {
    return (await this.drawn()).pictures.some(({ x, y }) => Math.hypot(x - left, y - top) < 15);
  }

  /** The play button stands in the middle, level with the year. */
  async playButton() {
    return { x: this.page.viewportSize().width / 2, y: (await this.find('0 yr')).y };
  }

  document(name) {
    return this.frame.evaluate((key) => JSON.parse(localStorage[key]), `quorvane/${name}`);
  }

  /** Type is touchStart, touchMove, touchEnd or touchCancel; the points are the fingers down. */
  fingers(type, ...points) {
    const touchPoints = points.map(({ x, y }, id) => ({ x, y, id }));
    return this.devTools.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async press(point) {
    if (this.device.hasTouch) return this.fingers('touchStart', point);
    await this.page.mouse.move(point.x, point.y);
    await this.page.mouse.down();
  }

  moveTo(point) {
    if (this.device.hasTouch) return this.fingers('touchMove', point);
    return this.page.mouse.move(point.x, point.y);
  }

  release() {
    return this.device.hasTouch ? this.fingers('touchEnd') : this.page.mouse.up();
  }

  async tap(point, displayRate) {
    await this.frame.evaluate(() => virtualClock.skip(1000)); // Or two taps would make a double one.
    await this.press(point);
    await this.release();
    return this.settle(displayRate);
  }

  async tapText(text) {
    await this.tap(await this.find(text));
  }
}
