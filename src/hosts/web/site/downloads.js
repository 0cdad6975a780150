// Fetches the site's files, and tells how far that has come.

export class DownloadError extends Error {}

// Pictures are asked for last, so the share of files done starts from a guess at their number.
const expectedFiles = 24;

export class Downloads {
  #onProgress;
  #started = 0;
  #done = 0;

  constructor(onProgress) {
    this.#onProgress = onProgress;
  }

  /** The file's bytes. */
  async get(path) {
    this.#started++;
    try {
      const response = await fetch(new URL(path, import.meta.url));
      if (!response.ok) throw new Error(`status ${response.status}`);
      const bytes = new Uint8Array(await response.arrayBuffer());
      this.#onProgress(++this.#done / Math.max(this.#started, expectedFiles));
      return bytes;
    } catch (error) {
      throw new DownloadError(`cannot download ${path}: ${error.message}`);
    }
  }
}
