// Turns the browser's back button into the app's back key. The page stands on a second entry of its
// own in the history, the guard, so that going back lands on the page again.

const isOnGuard = () => history.state?.pagesBefore !== undefined;

export class BackButton {
  #guarded = isOnGuard(); // A reload stays on the guard.
  #pagesBefore = history.state?.pagesBefore ?? 0;
  #exiting = false;

  listen(onBack) {
    // Browsers skip over an entry that a page has added before the user touched it.
    for (const type of ['pointerup', 'keydown']) {
      addEventListener(type, () => this.#guard(), { capture: true });
    }
    // To return from another page is no press of the key, whichever entry it lands on.
    addEventListener('pagehide', () => (this.#guarded = false));

    addEventListener('popstate', () => {
      const wentBack = this.#guarded && !isOnGuard();
      this.#guarded = isOnGuard();
      if (!wentBack) return;
      this.#exiting = false;
      onBack();
      if (!this.#exiting) history.forward();
    });
  }

  /** Goes to the page before, or closes the tab. If the browser refuses, the app just runs on. */
  exit() {
    this.#exiting = true;
    queueMicrotask(() => {
      if (this.#pagesBefore > 0) history.go(isOnGuard() ? -2 : -1);
      else window.close();
    });
  }

  #guard() {
    if (!isOnGuard()) {
      // Only once a new entry has cut off those ahead does the length tell what lies behind.
      history.pushState(null, '');
      this.#pagesBefore = history.length - 2;
      history.replaceState({ pagesBefore: this.#pagesBefore }, '');
    }
    this.#guarded = true;
  }
}
