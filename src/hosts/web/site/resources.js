// The resource folder in memory. The app cannot wait for a file, so all that it may ask for is
// downloaded and decoded before it starts.

import { Font } from './font.js';
import { Picture } from './picture.js';

/** The size class that a file's name carries, or 0 for a file that every device needs. */
const sizeClassOf = (name) => Number(name.match(/^images\/\D*(\d+)/)?.[1] ?? 0);

export class Resources {
  /** By the font's name. */
  fonts = new Map();
  /** By path, as are the bytes of all other files. */
  pictures = new Map();
  files = new Map();

  #downloads;
  #names;

  constructor(downloads) {
    this.#downloads = downloads;
  }

  async loadCommon() {
    this.#names = JSON.parse(new TextDecoder().decode(await this.#downloads.get('resources.json')));
    await this.loadSizeClass(0);
  }

  async loadSizeClass(sizeClass) {
    const names = this.#names.filter((name) => sizeClassOf(name) === sizeClass);
    await Promise.all(names.map((name) => this.#load(name)));
  }

  async #load(name) {
    const bytes = await this.#downloads.get(`resources/${name}`);
    const font = name.match(/^fonts\/(.*)\.ttf$/)?.[1];
    if (font) this.fonts.set(font, await Font.load(font, bytes));
    else if (name.endsWith('.png')) this.pictures.set(name, await Picture.load(bytes));
    else this.files.set(name, bytes);
  }
}
