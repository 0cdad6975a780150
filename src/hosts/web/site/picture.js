// A decoded image, and its frames tinted and halved. A canvas's cheap filter is only smooth down to
// half size, so smaller pictures are drawn from smaller copies.

const white = 0xffffff;

export class Picture {
  #image;
  #frames = new Map();

  static async load(png) {
    return new Picture(await createImageBitmap(new Blob([png], { type: 'image/png' })));
  }

  constructor(image) {
    this.#image = image;
    this.width = image.width;
    this.height = image.height;
  }

  /** The pixels in `source` alone, so that no neighbour can bleed in, halved `halvings` times. */
  frame([left, top, width, height], tint, halvings) {
    const key = `${left} ${top} ${width} ${height} ${tint}`;
    if (!this.#frames.has(key)) {
      const context = blank(width, height);
      context.drawImage(this.#image, -left, -top);
      if (tint !== white) multiply(context, tint);
      this.#frames.set(key, [context.canvas]);
    }
    const copies = this.#frames.get(key);
    while (copies.length <= halvings) copies.push(halved(copies[copies.length - 1]));
    return copies[halvings];
  }
}

/** Kept in main memory, where it can be read cheaply and outlives a reset of the graphics card. */
function blank(width, height) {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  return canvas.getContext('2d', { willReadFrequently: true });
}

/** By hand, because the canvas's own "multiply" leaves a fringe of the tint on soft edges. */
function multiply(context, tint) {
  const image = context.getImageData(0, 0, context.canvas.width, context.canvas.height);
  const pixels = image.data;
  [tint >> 16, (tint >> 8) & 0xff, tint & 0xff].forEach((factor, channel) => {
    for (let at = channel; at < pixels.length; at += 4) pixels[at] *= factor / 255;
  });
  context.putImageData(image, 0, 0);
}

function halved(canvas) {
  const context = blank(Math.ceil(canvas.width / 2), Math.ceil(canvas.height / 2));
  context.drawImage(canvas, 0, 0, canvas.width / 2, canvas.height / 2);
  return context.canvas;
}
