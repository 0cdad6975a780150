// Draws on a 2D canvas: the screen's, or for a moment a photo's. Colours are 0xRRGGBB.

// Text is set at this one size and scaled, so that the browser does not fit its advances to pixels.
const typeSize = 256;
const quarterTurn = Math.PI / 2;
const mostHalvings = 8;

export class Painter {
  #screen;
  #context;
  #scale = 1;
  #styles = new Map();

  constructor(canvas) {
    this.#context = this.#screen = canvas.getContext('2d');
  }

  beginPhoto(width, height) {
    const photo = Object.assign(document.createElement('canvas'), { width, height });
    this.#context = photo.getContext('2d');
  }

  endPhoto() {
    const photo = this.#context.canvas;
    this.#context = this.#screen;
    return photo;
  }

  clear(rgb) {
    const context = this.#context;
    context.textRendering = 'geometricPrecision';
    context.resetTransform();
    this.#setFill(rgb, 1);
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  }

  setTransform(a, b, c, d, tx, ty) {
    this.#context.setTransform(a, b, c, d, tx, ty);
    this.#scale = Math.hypot(a, b);
  }

  pushClip(left, top, width, height) {
    this.#context.save();
    this.traceRectangle(left, top, width, height, 0);
    this.#context.clip();
  }

  popClip() {
    this.#context.restore();
  }

  traceRectangle(left, top, width, height, radius) {
    const context = this.#context;
    context.beginPath();
    if (!(radius > 0)) return context.rect(left, top, width, height);
    const [right, bottom] = [left + width, top + height];
    context.arc(right - radius, bottom - radius, radius, 0, quarterTurn);
    context.arc(left + radius, bottom - radius, radius, quarterTurn, 2 * quarterTurn);
    context.arc(left + radius, top + radius, radius, 2 * quarterTurn, 3 * quarterTurn);
    context.arc(right - radius, top + radius, radius, 3 * quarterTurn, 4 * quarterTurn);
    context.closePath();
  }

  traceCircle(x, y, radius) {
    this.#context.beginPath();
    this.#context.arc(x, y, radius, 0, 4 * quarterTurn);
  }

  /** The coordinates alternate between x and y. */
  traceLine(coordinates) {
    this.#context.beginPath();
    for (let at = 0; at < coordinates.length; at += 2) {
      this.#context.lineTo(coordinates[at], coordinates[at + 1]);
    }
  }

  fill(rgb, alpha) {
    this.#setFill(rgb, alpha);
    this.#context.fill();
  }

  stroke(rgb, alpha, width) {
    const context = this.#context;
    context.strokeStyle = this.#style(rgb);
    context.globalAlpha = alpha;
    context.lineWidth = width;
    context.stroke();
  }

  drawText(text, font, size, x, y, rgb, alpha) {
    const context = this.#context;
    this.#setFill(rgb, alpha);
    context.font = `${typeSize}px ${font.family}`;
    context.save();
    context.transform(size / typeSize, 0, 0, size / typeSize, x, y);
    context.fillText(text, 0, 0);
    context.restore();
  }

  /** Both boxes are left, top, width and height. */
  drawImage(picture, source, [left, top, width, height], tint, alpha) {
    const scale = (this.#scale * width) / source[2];
    if (!(scale > 0)) return;
    const halvings = Math.min(Math.max(Math.floor(-Math.log2(scale)), 0), mostHalvings);
    const frame = picture.frame(source, tint, halvings);
    const share = 0.5 ** halvings;
    this.#context.globalAlpha = alpha;
    this.#context.drawImage(
      frame,
      0,
      0,
      source[2] * share,
      source[3] * share,
      left,
      top,
      width,
      height,
    );
  }

  #setFill(rgb, alpha) {
    this.#context.fillStyle = this.#style(rgb);
    this.#context.globalAlpha = alpha;
  }

  #style(rgb) {
    if (!this.#styles.has(rgb)) this.#styles.set(rgb, `#${rgb.toString(16).padStart(6, '0')}`);
    return this.#styles.get(rgb);
  }
}
