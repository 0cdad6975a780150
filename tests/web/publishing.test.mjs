// A new version put in the place of an old one, on servers that let browsers keep every file.

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import {
  appendFileSync,
  cpSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  utimesSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';

import { serve } from '../../src/hosts/web/serve.mjs';
import { buildFolder, laptop, seedProgress } from './support/browser.mjs';
import { visitTest } from './support/visit.mjs';

const week = 7 * 24 * 60 * 60 * 1000;

/** A folder with the site's sources, from which `build` assembles a site as the build does. */
function workshop(t) {
  const work = mkdtempSync(`${tmpdir()}/quorvane-`);
  t.after(() => rmSync(work, { recursive: true }));
  for (const [from, to] of [
    ['../src/hosts/web', 'host'],
    ['release/resources', 'resources'],
    ['web/src/hosts/web/quorvane.js', 'quorvane.js'],
    ['web/src/hosts/web/quorvane.wasm', 'quorvane.wasm'],
  ]) {
    cpSync(buildFolder + from, `${work}/${to}`, { recursive: true });
  }
  const build = (site) =>
    execFileSync('cmake', [
      `-DSITE=${site}`,
      `-DRESOURCES=${work}/resources`,
      `-DPROGRAM=${work}/quorvane`,
      ...['-P', `${work}/host/assemble_site.cmake`],
    ]);
  return { work, build };
}

/** Python's file server. It sends no cache headers, so a browser guesses how long files last. */
async function pythonServer(t, folder) {
  const server = spawn(
    'python3',
    ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
    { stdio: ['ignore', 'pipe', 'ignore'] },
  );
  t.after(() => server.kill());
  const [greeting] = await once(server.stdout, 'data');
  return `http://127.0.0.1:${String(greeting).match(/port (\d+)/)[1]}/`;
}

visitTest('one reload gives the whole of a republished site', laptop, async (visit, page, t) => {
  const { work, build } = workshop(t);
  const server = await serve(`${work}/published`, 0, 'max-age=86400');
  t.after(() => server.close());
  const publish = () => build(`${work}/published`);
  publish();
  visit.address = server.address;
  await visit.openMenu();

  const emptySection = Buffer.from([0, 1, 0]);
  for (const [file, addition] of [
    ['host/site/painter.js', '\n'],
    ['quorvane.wasm', emptySection],
    ['resources/images/iconsData800.json', '\n'],
  ]) {
    appendFileSync(`${work}/${file}`, addition);
    publish();
    await page.reload();
    await visit.started();
    await visit.find('the Story');
    const sizeInUse = await page.evaluate(
      async (url) => (await (await fetch(url)).arrayBuffer()).byteLength,
      (await visit.folder()) + file.replace('host/site/', ''),
    );
    assert.equal(sizeInUse, readFileSync(`${work}/${file}`).length, file);
  }
});

visitTest(
  'a link followed after republishing leads to the new version',
  laptop,
  async (visit, page, t) => {
    const { work, build } = workshop(t);
    const address = await pythonServer(t, work);
    const lesson = '<link rel="icon" href="data:,"><a href="published/">Quorvane</a>';
    writeFileSync(`${work}/lesson.html`, lesson);
    const published = `${work}/published`;
    // As a teacher does: a new build copied over the old. Its files are dated `age` ago, and the
    // older a file, the longer a browser keeps it without asking.
    const publish = (age) => {
      build(`${work}/build`);
      cpSync(`${work}/build`, published, { recursive: true });
      const time = new Date(Date.now() - age);
      for (const name of readdirSync(published, { recursive: true })) {
        utimesSync(`${published}/${name}`, time, time);
      }
      const entries = readdirSync(`${work}/build`, { withFileTypes: true });
      return entries.find((entry) => entry.isDirectory()).name;
    };
    const followLink = async () => {
      await page.goto(`${address}lesson.html`);
      await page.click('a');
      await page.waitForURL(`${address}published/`);
      await visit.started();
      await visit.find('the Story');
      return visit.folder();
    };
    await page.addInitScript(seedProgress);

    const old = publish(2 * week);
    assert.equal(await followLink(), `${address}published/${old}/`);
    appendFileSync(`${work}/host/site/painter.js`, '\n');
    const latest = publish(week);
    assert.notEqual(latest, old);
    assert.equal(await followLink(), `${address}published/${latest}/`, 'beside the old');
    rmSync(`${published}/${old}`, { recursive: true });
    assert.equal(await followLink(), `${address}published/${latest}/`, 'without the old');
  },
);
