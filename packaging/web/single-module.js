// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single file's module: its base64 text stands above in script elements of 256 KiB each,
// which every engine reads quickly (WebKitGTK spent 13 to 20 s on one of 20 MB), and is joined,
// decoded and compiled here while the loader and the program are read. Qt's loader takes the
// compiled module as qt.module; a browser without WebAssembly gets a rejection, and the page
// says why it cannot open.
'use strict';
globalThis.brivaneModule = (async () => {
    const scripts = [...document.querySelectorAll('script.brivane-module')];
    const text = scripts.map(script => script.textContent).join('');
    // Their 20 MB of text are not read again: a tablet gets the memory back.
    scripts.forEach(script => script.remove());
    if (Uint8Array.fromBase64)
        return WebAssembly.compile(Uint8Array.fromBase64(text));
    // Before Safari 18.2, Chrome 140 and Firefox 133.
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i)
        bytes[i] = binary.charCodeAt(i);
    return WebAssembly.compile(bytes);
})();
