// Documents, photos, links and alerts, as a browser offers them. Whatever takes the focus away
// waits until the app has handled the current event, which a lost focus must not interrupt.

// Other pages of the same site share the storage.
const keyFor = (name) => `quorvane/${name}`;

/** Null if there is no such document, or the storage is blocked. */
export function readDocument(name) {
  try {
    const text = localStorage.getItem(keyFor(name));
    return text === null ? null : new TextEncoder().encode(text);
  } catch {
    return null;
  }
}

/** The bytes are UTF-8. False if the storage is blocked or full. */
export function writeDocument(name, bytes) {
  try {
    localStorage.setItem(keyFor(name), new TextDecoder().decode(bytes));
    return true;
  } catch {
    return false;
  }
}

let lastPhoto = '';

export function savePhoto(canvas) {
  canvas.toBlob((png) => {
    if (!png) return;
    // Nothing tells when a download is over, so each photo is kept until the next.
    URL.revokeObjectURL(lastPhoto);
    lastPhoto = URL.createObjectURL(png);
    follow({ href: lastPhoto, download: 'Quorvane.png' });
  });
}

export function openUrl(href) {
  // A mail link would leave an empty tab behind.
  const target = href.startsWith('mailto:') ? '_self' : '_blank';
  queueMicrotask(() => follow({ href, target, rel: 'noopener' }));
}

export function showAlert(title, message) {
  queueMicrotask(() => alert(`${title}\n\n${message}`));
}

function follow(link) {
  Object.assign(document.createElement('a'), link).click();
}
