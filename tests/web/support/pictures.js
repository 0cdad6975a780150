// Runs in a page: holds two pictures of a screen against each other, cell by cell. Each cell's mean
// colour is compared, so that the two rasterisers' anti-aliasing of the same edge passes, and a
// wrong colour, a missing tint, a shifted picture or a text of another size does not.

/** The pictures are data URLs of PNGs of one size. `cell` is a side in pixels. */
window.comparePictures = async (browserUrl, desktopUrl, { cell, tolerance }) => {
  const [browser, desktop] = await Promise.all([browserUrl, desktopUrl].map(pixelsOf));
  if (browser.width !== desktop.width || browser.height !== desktop.height) {
    return { sizes: [browser, desktop].map(({ width, height }) => `${width}x${height}`) };
  }
  const { width, height } = browser;
  const meanOf = (pixels, left, top) => {
    const sums = [0, 0, 0];
    const [right, bottom] = [Math.min(left + cell, width), Math.min(top + cell, height)];
    for (let y = top; y < bottom; ++y) {
      for (let x = left; x < right; ++x) {
        for (let channel = 0; channel < 3; ++channel) {
          sums[channel] += pixels.data[(y * width + x) * 4 + channel];
        }
      }
    }
    return sums.map((sum) => Math.round(sum / ((right - left) * (bottom - top))));
  };

  const cells = [];
  for (let top = 0; top < height; top += cell) {
    for (let left = 0; left < width; left += cell) {
      const [inBrowser, onDesktop] = [meanOf(browser, left, top), meanOf(desktop, left, top)];
      const difference = Math.max(...inBrowser.map((value, at) => Math.abs(value - onDesktop[at])));
      if (difference > tolerance) cells.push({ left, top, difference, inBrowser, onDesktop });
    }
  }
  return { cells, difference: cells.length ? differencePicture(desktop, cells, cell) : null };
};

/**
 * Holds the pictures pixel by pixel, but for the boxes `aside`, which are left, top, right and
 * bottom: the texts, whose glyphs the two rasterisers shape each their own way, and which the
 * cells hold. Each pixel's mean over the 3x3 pixels around it is compared, as the smoothing of an
 * edge may share its ink between neighbours otherwise but not have more or less of it. Where the
 * pixels within two of it differ much, an edge passes there, and a tolerance of `share` of that
 * difference on top of `tolerance` takes in how coarsely one rasteriser smooths it. A line one
 * pixel wide that is lost, recoloured or faded moves the mean over it by a third of its contrast,
 * more than that allows, down to a graph's faint grid.
 */
window.comparePixels = async (browserUrl, desktopUrl, { tolerance, share, aside }) => {
  const [browser, desktop] = await Promise.all([browserUrl, desktopUrl].map(pixelsOf));
  // comparePictures tells of pictures of two sizes.
  if (browser.width !== desktop.width || browser.height !== desktop.height) return { pixels: [] };
  const { width, height } = browser;
  const skipped = new Uint8Array(width * height);
  // What a box's smoothed edge reaches beyond it, and the reach of the mean.
  const margin = 3;
  for (const [left, top, right, bottom] of aside) {
    const [x0, y0] = [left, top].map((side) => Math.max(Math.floor(side) - margin, 0));
    const [x1, y1] = [Math.min(Math.ceil(right) + margin, width), Math.ceil(bottom) + margin];
    for (let y = y0; y < Math.min(y1, height); ++y) skipped.fill(1, y * width + x0, y * width + x1);
  }
  const colourAt = (pixels, x, y) => [0, 1, 2].map((channel) => pixels.data[(y * width + x) * 4 + channel]);

  const pixels = [];
  for (let y = 1; y < height - 1; ++y) {
    for (let x = 1; x < width - 1; ++x) {
      if (skipped[y * width + x]) continue;
      let [difference, allowed] = [0, 0];
      for (let channel = 0; channel < 3; ++channel) {
        let [inBrowser, onDesktop, least, most] = [0, 0, 255, 0];
        for (let y2 = Math.max(y - 2, 0); y2 <= Math.min(y + 2, height - 1); ++y2) {
          for (let x2 = Math.max(x - 2, 0); x2 <= Math.min(x + 2, width - 1); ++x2) {
            const at = (y2 * width + x2) * 4 + channel;
            const [b, d] = [browser.data[at], desktop.data[at]];
            least = Math.min(least, b, d);
            most = Math.max(most, b, d);
            if (Math.abs(x2 - x) > 1 || Math.abs(y2 - y) > 1) continue;
            inBrowser += b;
            onDesktop += d;
          }
        }
        const apart = Math.abs(inBrowser - onDesktop) / 9;
        const mayBe = tolerance + share * (most - least);
        if (apart - mayBe > difference - allowed) [difference, allowed] = [apart, mayBe];
      }
      if (difference <= allowed) continue;
      difference = Math.round(difference);
      allowed = Math.round(allowed);
      const [inBrowser, onDesktop] = [browser, desktop].map((picture) => colourAt(picture, x, y));
      pixels.push({ x, y, difference, allowed, inBrowser, onDesktop });
    }
  }
  const marks = pixels.map(({ x, y }) => ({ left: x - 1, top: y - 1 }));
  return { pixels, difference: pixels.length ? differencePicture(desktop, marks, 3) : null };
};

async function pixelsOf(url) {
  const image = await createImageBitmap(await (await fetch(url)).blob());
  const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, image.width, image.height);
}

/** The desktop's picture, faded, with the differing cells, or pixels, in red. */
function differencePicture(desktop, cells, cell) {
  const canvas = document.createElement('canvas');
  Object.assign(canvas, { width: desktop.width, height: desktop.height });
  const context = canvas.getContext('2d');
  context.putImageData(desktop, 0, 0);
  context.fillStyle = 'rgb(255 255 255 / 0.7)';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = 'rgb(255 0 0 / 0.8)';
  for (const { left, top } of cells) context.fillRect(left, top, cell, cell);
  return canvas.toDataURL();
}
