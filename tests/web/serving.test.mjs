// scripts/web as a teacher runs it: on a port that may be taken, and with --build alone.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildFolder, laptop } from './support/browser.mjs';
import { visitTest } from './support/visit.mjs';
import { Waiter } from './support/waiter.mjs';

const script = fileURLToPath(new URL('../../scripts/web', import.meta.url));
const defaultPort = 8080;

/**
 * Runs scripts/web with `options`. Its builds only note what they were asked: the site is built
 * already, and building it again would take it away from the other tests while they use it.
 */
function runScript(t, ...options) {
  const tools = mkdtempSync(`${tmpdir()}/quorvane-`);
  t.after(() => rmSync(tools, { recursive: true }));
  writeFileSync(`${tools}/cmake`, '#!/bin/sh\necho "$*" >> "$0.log"\n');
  chmodSync(`${tools}/cmake`, 0o755);
  const env = { ...process.env, PATH: `${tools}:${process.env.PATH}` };
  const child = spawn(script, options, { env, stdio: ['ignore', 'pipe', 'pipe'] });
  t.after(() => child.kill());

  const waiter = new Waiter();
  const run = { stdout: '', stderr: '', code: undefined };
  for (const stream of ['stdout', 'stderr']) {
    child[stream].on('data', (data) => {
      run[stream] += data;
      waiter.wake();
    });
  }
  child.on('exit', (code) => {
    run.code = code;
    waiter.wake();
  });
  return {
    run,
    builds: () => readFileSync(`${tools}/cmake.log`, 'utf8'),
    /** The address that it says it serves. */
    async address() {
      const said = () => run.stdout.match(/Quorvane is at (http:\S+)/)?.[1];
      await waiter.until(`an address from scripts/web ${options}`, () => said() || run.code >= 0);
      return said() ?? assert.fail(`scripts/web ${options} ended: ${run.stderr}`);
    },
    /** As Ctrl+C does. */
    interrupt: () => child.kill('SIGINT'),
    async end() {
      await waiter.until(`scripts/web ${options} to end`, () => run.code !== undefined);
      return run;
    },
  };
}

/** A listener on a port of the loopback, `port` or any that is free, until the test ends. */
async function holdPort(t, port = 0) {
  const holder = createServer((socket) => socket.destroy());
  try {
    await once(holder.listen(port, '127.0.0.1'), 'listening');
  } catch (error) {
    if (error.code !== 'EADDRINUSE') throw error;
    return port; // Another program holds it already.
  }
  t.after(() => holder.close());
  return holder.address().port;
}

async function freePort() {
  const holder = createServer();
  await once(holder.listen(0, '127.0.0.1'), 'listening');
  const { port } = holder.address();
  await new Promise((resolve) => holder.close(resolve));
  return port;
}

const portOf = (address) => Number(new URL(address).port);

/** The addresses that listen on a TCP port of this machine, from the kernel's table of sockets. */
function listenersOn(port) {
  const listening = '0A';
  const addresses = [];
  for (const table of ['/proc/net/tcp', '/proc/net/tcp6']) {
    for (const line of readFileSync(table, 'utf8').split('\n').slice(1)) {
      const [, local, , state] = line.trim().split(/\s+/);
      const [hex, portHex] = local?.split(':') ?? [];
      if (state !== listening || parseInt(portHex, 16) !== port) continue;
      // IPv4 addresses are written as one little-endian word.
      addresses.push(
        hex.length === 8
          ? hex.match(/../g).reverse().map((byte) => parseInt(byte, 16)).join('.')
          : `[${hex}]`,
      );
    }
  }
  return addresses;
}

for (const [name, port, asked] of [
  ['the port of its own, taken,', defaultPort, () => []],
  ['a port given, taken,', 0, (port) => [String(port)]],
]) {
  visitTest(`on ${name} scripts/web serves the site on another`, laptop, async (visit, page, t) => {
    const taken = await holdPort(t, port);
    const served = runScript(t, ...asked(taken));
    const address = await served.address();
    assert.notEqual(portOf(address), taken, address);
    assert.match(served.run.stderr, new RegExp(`Port ${taken} is taken`));

    const version = readFileSync(`${buildFolder}web/site/version.txt`, 'utf8');
    assert.equal(await (await fetch(`${address}version.txt`)).text(), version);
    visit.address = address;
    await visit.openMenu();
    await visit.find('the Story');
    assert.match(served.builds(), /--build --preset web/);
  });
}

test('scripts/web serves on the port given, where it is free', async (t) => {
  const port = await freePort();
  const served = runScript(t, String(port));
  const address = await served.address();
  assert.equal(address, `http://localhost:${port}/`);
  assert.match(await (await fetch(address)).text(), /<title>Quorvane<\/title>/);
  // It serves this computer alone: it listens on the loopback, as the kernel's table of sockets
  // tells, without sending anything to the machine's other addresses.
  assert.deepEqual(listenersOn(port), ['127.0.0.1']);
  served.interrupt();
  await served.end();
  await assert.rejects(fetch(address), 'the server outlives Ctrl+C');
});

test('scripts/web --build builds and serves nothing', async (t) => {
  const built = runScript(t, '--build');
  const { code, stdout } = await built.end();
  assert.deepEqual({ code, stdout }, { code: 0, stdout: '' });
  const builds = built.builds();
  for (const target of ['--preset release --target resources', '--preset web --target site']) {
    assert.ok(builds.includes(`--build ${target}`), builds);
  }
});
