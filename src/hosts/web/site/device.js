// What kind of device the page is on, and how many pixels it has for the app.

import { Platform } from './app.js';

export function detectPlatform() {
  const agent = navigator.userAgent;
  if (/Android/.test(agent)) return Platform.android;
  if (/iPhone|iPad|iPod/.test(agent)) return Platform.ios;

  // Tablets ask for desktop pages, and call themselves a Mac or a Linux computer to get them.
  if (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1) return Platform.ios;
  if (/Linux/.test(agent) && matchMedia('(pointer: coarse)').matches) return Platform.android;
  return Platform.other;
}

export function pixelSizeOf(element) {
  const { width, height } = element.getBoundingClientRect();
  const toPixels = (length) => Math.max(1, Math.round(length * devicePixelRatio));
  return { width: toPixels(width), height: toPixels(height) };
}

/** All of a portrait window, or a 9:16 portrait for a wide one. */
export function contentSizeFor({ width, height }, platform) {
  // A page that loads out of sight may have no size yet, and the content's is fixed for good.
  if (Math.min(width, height) < 100) return { width: 720, height: 1280 };
  if (width < height) return { width, height };

  // The size also chooses the pictures, so a handheld gets the one that it will need when upright.
  const tallest = platform === Platform.other ? height : Math.max(height, uprightHeight());
  return { width: Math.round((tallest * 9) / 16), height: tallest };
}

/** Of the largest 9:16 portrait on the upright screen, in pixels. */
function uprightHeight() {
  const [short, long] = [screen.width, screen.height].sort((a, b) => a - b);
  return Math.round(Math.min(long, (short * 16) / 9) * devicePixelRatio);
}

export function onResize(listener) {
  addEventListener('resize', listener);

  // Moving to a display of another density changes the pixels and not the size.
  const watchDensity = () => {
    const density = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    density.addEventListener('change', listener, { once: true });
    density.addEventListener('change', watchDensity, { once: true });
  };
  watchDensity();
}
