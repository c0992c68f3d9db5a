// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK, Safari's engine: its MiniBrowser on an Xvfb screen of the page's size, through
// WebKitWebDriver (W3C WebDriver) and selenium-webdriver as its client. A page is a session,
// a MiniBrowser of its own; a device scale is a screen and a driver of its own (GDK_SCALE).
import { Builder, Key, Origin } from 'selenium-webdriver';
import { spawn } from 'node:child_process';
import net from 'node:net';

const miniBrowser = process.env.BRIVANE_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The largest page tried, and room below for the MiniBrowser's tool bar and openbox's title
// bar, which no window may go beyond: the screen a full-screen page takes.
const screen = { width: 1600, height: 1300 };
const keys = { PageDown: Key.PAGE_DOWN, PageUp: Key.PAGE_UP, Tab: Key.TAB, Enter: Key.ENTER,
               Space: Key.SPACE, Escape: Key.ESCAPE };

const freePort = () => new Promise((resolve, reject) => {
    const probe = net.createServer().once('error', reject);
    probe.listen(0, '127.0.0.1', () => { const { port } = probe.address(); probe.close(() => resolve(port)); });
});

// An Xvfb screen, numbered by Xvfb itself, and a driver on it.
async function startDisplay(scale) {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0',
        `${screen.width * scale}x${screen.height * scale}x24`, '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
        let text = '';
        xvfb.stdio[3].on('data', data => {
            text += data;
            if (text.includes('\n')) resolve(`:${text.trim()}`);
        });
        xvfb.once('exit', code => reject(new Error(`Xvfb ended (${code}) before it gave a display`)));
    });
    // A window manager, for full screen to take the screen: openbox says when it manages.
    const wm = spawn('openbox', ['--startup', 'echo managing'],
        { stdio: ['ignore', 'pipe', 'ignore'], env: { ...process.env, DISPLAY: display } });
    await new Promise((resolve, reject) => {
        wm.stdout.on('data', data => { if (String(data).includes('managing')) resolve(); });
        wm.once('exit', code => reject(new Error(`openbox ended (${code}) before it managed the screen`)));
    });
    const port = await freePort();
    // On the X screen alone, whatever session the tests were started from.
    const { WAYLAND_DISPLAY, ...env } = process.env;
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore',
        env: { ...env, DISPLAY: display, GDK_SCALE: String(scale), NO_AT_BRIDGE: '1' } });
    const url = `http://127.0.0.1:${port}`;
    for (let attempt = 0; ; ++attempt) {
        try {
            if ((await fetch(`${url}/status`)).ok) break;
        } catch (error) {
            if (attempt > 200) throw new Error(`WebKitWebDriver never answered on ${url}`);
        }
        await new Promise(resolve => setTimeout(resolve, 50));
    }
    const stop = () => { driver.kill(); wm.kill(); xvfb.kill(); };
    process.once('exit', stop); // a run that fails on its way leaves no screen behind
    return { url, stop };
}

export async function launch() {
    const displays = new Map(); // by scale
    const session = async scale => {
        if (!displays.has(scale))
            displays.set(scale, await startDisplay(scale));
        return new Builder().usingServer(displays.get(scale).url).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        }).build();
    };
    const first = await session(1);
    const version = (await first.getCapabilities()).get('browserVersion');
    await first.quit();
    return {
        version: `WebKitGTK ${version}`,
        screen,
        cannot: {
            accessibilityTree: 'only Chromium\'s DevTools give the accessibility tree',
            fingers: 'WebKitWebDriver on GTK gives every touch pointer as the one mouse (pointerType "mouse")',
            console: 'WebKitWebDriver speaks classic WebDriver only, which gives no console',
        },
        async newPage(width, height, scale) {
            const driver = await session(scale);
            const page = wrap(driver);
            try {
                await page.resize(width, height);
            } catch (error) {
                await driver.quit(); // the driver takes one session at a time
                throw error;
            }
            return page;
        },
        async close() {
            for (const display of displays.values())
                display.stop();
        },
    };
}

function wrap(driver) {
    let bar;
    const move = at => ({ x: Math.round(at.x), y: Math.round(at.y), origin: Origin.VIEWPORT, duration: 0 });
    const page = {
        errors: null, // not to be read
        goto: url => driver.get(url),
        reload: () => driver.navigate().refresh(),
        // WebDriver waits on a promise the script returns.
        evaluate: (fn, arg) => driver.executeScript(`return (${fn})(arguments[0]);`, arg ?? null),
        screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
        async mouseDrag(from, to) {
            const mid = { x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 };
            await driver.actions({ async: true }).move(move(from)).press().move(move(mid)).move(move(to))
                .release().perform();
        },
        click: at => driver.actions({ async: true }).move(move(at)).press().release().perform(),
        press: key => driver.actions({ async: true }).sendKeys(keys[key] ?? key).perform(),
        // The window holds the MiniBrowser's tool bar above the page, as tall as a new window
        // shows it; the page takes its new size a moment after the window.
        async resize(width, height) {
            const inner = () => driver.executeScript('return [innerWidth, innerHeight, outerHeight];');
            if (bar === undefined) {
                const [, h, outer] = await inner();
                bar = outer - h;
            }
            await driver.manage().window().setRect({ x: 0, y: 0, width, height: height + bar });
            let now;
            for (const end = Date.now() + 10000; Date.now() < end;) {
                now = await inner();
                if (now[0] === width && now[1] === height)
                    return;
                await new Promise(resolve => setTimeout(resolve, 50));
            }
            throw new Error(`the MiniBrowser's page is ${now[0]}x${now[1]}, not ${width}x${height}`);
        },
        close: () => driver.quit(),
    };
    return page;
}
