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

async function pixelsOf(url) {
  const image = await createImageBitmap(await (await fetch(url)).blob());
  const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, image.width, image.height);
}

/** The desktop's picture, faded, with the differing cells in red. */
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
