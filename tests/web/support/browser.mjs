// A Chromium, the built site on a server, and the devices that visit it.

import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve } from '../../../src/hosts/web/serve.mjs';

export const buildFolder = fileURLToPath(new URL('../../../build/', import.meta.url));

export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 10; K) Chrome/140.0.0.0 Mobile Safari/537.36',
};
export const laptop = { viewport: { width: 1366, height: 768 } };

/** The site lies in a folder of the server and not at its root, as it may when published. */
export async function startBrowser() {
  const program = process.env.CHROMIUM ?? 'chromium';
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v "$0"', program]).toString().trim(),
    args: ['--disable-gpu', '--disable-quic'],
  });
  const server = await serve(`${buildFolder}web`);
  return {
    browser,
    address: `${server.address}site/`,
    async stop() {
      await browser.close();
      server.close();
    },
  };
}

/** Runs in the page before it loads: the progress of one who has been through the first screens. */
export function seedProgress() {
  if (location.href === 'about:blank') return; // It has no storage.
  const progress = { quoteShown: true, termsAgreed: true, helpShown: true };
  localStorage['quorvane/appData.json'] ??= JSON.stringify(progress);
}
