// One TrueType font. It is measured from its own tables and not by the browser, so that lines break
// exactly as on the desktop. All measures are at a font size of 1.

const directoryStart = 12;
const entrySize = 16;
// Kerning and ligatures. Not every browser's canvas can switch them off, so it never sees them.
const shapingTables = ['GPOS', 'GSUB', 'kern'];

export class Font {
  #unitsPerEm;
  #advances = new Map();
  #missingAdvance;

  static async load(name, bytes) {
    const font = new Font(`Quorvane-${name}`, bytes);
    document.fonts.add(await new FontFace(font.family, withoutShaping(bytes)).load());
    return font;
  }

  constructor(family, bytes) {
    const tables = Object.fromEntries(directoryOf(bytes).map(({ tag, table }) => [tag, table]));
    const { head, hhea, hmtx, cmap } = tables;
    this.family = family;
    this.#unitsPerEm = head.getUint16(18);
    this.ascent = hhea.getInt16(4) / this.#unitsPerEm;
    this.descent = -hhea.getInt16(6) / this.#unitsPerEm;

    const lastMetric = hhea.getUint16(34) - 1; // It also serves all later glyphs.
    const advanceOf = (glyph) => hmtx.getUint16(4 * Math.min(glyph, lastMetric));
    this.#missingAdvance = advanceOf(0);
    for (const [code, glyph] of glyphsOf(cmap)) this.#advances.set(code, advanceOf(glyph));
  }

  width(text) {
    let units = 0;
    for (const character of text) {
      units += this.#advances.get(character.codePointAt(0)) ?? this.#missingAdvance;
    }
    return units / this.#unitsPerEm;
  }
}

function directoryOf(bytes) {
  const file = new DataView(bytes.buffer);
  return Array.from({ length: file.getUint16(4) }, (_, index) => {
    const at = directoryStart + index * entrySize;
    return {
      tag: String.fromCharCode(...bytes.subarray(at, at + 4)),
      entry: bytes.subarray(at, at + entrySize),
      table: new DataView(bytes.buffer, file.getUint32(at + 8), file.getUint32(at + 12)),
    };
  });
}

/** A copy of the file whose directory does not list the shaping tables. */
function withoutShaping(bytes) {
  const kept = directoryOf(bytes).filter(({ tag }) => !shapingTables.includes(tag));
  const copy = bytes.slice();
  kept.forEach(({ entry }, index) => copy.set(entry, directoryStart + index * entrySize));

  // The number of tables, and three hints for a binary search that must agree with it.
  const depth = Math.floor(Math.log2(kept.length));
  const header = [kept.length, entrySize << depth, depth, entrySize * (kept.length - (1 << depth))];
  header.forEach((value, index) => new DataView(copy.buffer).setUint16(4 + 2 * index, value));
  return copy;
}

/** Each character code with its glyph, from the map of format 4 that covers 16-bit Unicode. */
function* glyphsOf(cmap) {
  const word = (at) => cmap.getUint16(at);
  const maps = Array.from({ length: word(2) }, (_, index) => cmap.getUint32(8 + 8 * index));
  const map = maps.find((at) => word(at) === 4);

  // Four arrays follow each other, with a word in each for every run of codes.
  const arraySize = word(map + 6);
  for (let run = 0; run < arraySize; run += 2) {
    const last = word(map + 14 + run);
    const [firstAt, deltaAt, listAt] = [0, 1, 2].map((n) => map + 16 + (n + 1) * arraySize + run);
    const first = word(firstAt);
    for (let code = first; code <= last && code < 0xffff; code++) {
      const listed = word(listAt) ? word(listAt + word(listAt) + 2 * (code - first)) : code;
      if (listed) yield [code, (listed + word(deltaAt)) & 0xffff];
    }
  }
}
