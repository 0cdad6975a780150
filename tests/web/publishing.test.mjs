// A new version put in the place of an old one, on a server that lets browsers keep every file.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';

import { serve } from '../../src/hosts/web/serve.mjs';
import { buildFolder, laptop } from './support/browser.mjs';
import { visitTest } from './support/visit.mjs';

visitTest('one reload gives the whole of a republished site', laptop, async (visit, page) => {
  const work = mkdtempSync(`${tmpdir()}/quorvane-`);
  const server = await serve(`${work}/published`, 0, 'max-age=86400');
  const publish = () =>
    execFileSync('cmake', [
      `-DSITE=${work}/published`,
      `-DRESOURCES=${work}/resources`,
      `-DPROGRAM=${work}/quorvane`,
      ...['-P', `${work}/host/assemble_site.cmake`],
    ]);
  try {
    for (const [from, to] of [
      ['../src/hosts/web', 'host'],
      ['release/resources', 'resources'],
      ['web/src/hosts/web/quorvane.js', 'quorvane.js'],
      ['web/src/hosts/web/quorvane.wasm', 'quorvane.wasm'],
    ]) {
      cpSync(buildFolder + from, `${work}/${to}`, { recursive: true });
    }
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
  } finally {
    server.close();
    rmSync(work, { recursive: true });
  }
});
