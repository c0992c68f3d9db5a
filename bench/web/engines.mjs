// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three engines the page's first paint is measured in, each the system's own and nothing
// downloaded: Debian's Chromium through playwright-core, Firefox ESR through WebDriver BiDi
// (puppeteer-core), WebKitGTK's MiniBrowser through WebKitWebDriver on the display given.
// Each gives openFresh(url, width, height): the page in a context of its own (no cache, no
// service worker), with evaluate(expression) and close().
import { launch } from '../../tests/web/lib.mjs';
import { newSession, ready } from './webdriver.mjs';
import puppeteer from 'puppeteer-core';
import { spawn } from 'node:child_process';
import net from 'node:net';

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

async function chromium() {
    const browser = await launch();
    return {
        name: 'Chromium',
        version: browser.version(),
        async openFresh(url, width, height) {
            const context = await browser.newContext({ viewport: { width, height } });
            const page = await context.newPage();
            await page.goto(url);
            return { evaluate: expression => page.evaluate(expression), close: () => context.close() };
        },
        close: () => browser.close(),
    };
}

async function firefox() {
    const browser = await puppeteer.launch({ browser: 'firefox', protocol: 'webDriverBiDi',
        executablePath: process.env.BRIVANE_FIREFOX ?? '/usr/bin/firefox-esr', headless: true });
    return {
        name: 'Firefox',
        version: (await browser.version()).replace(/^firefox\//, ''),
        async openFresh(url, width, height) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({ width, height });
            await page.goto(url, { timeout: 60000 });
            return { evaluate: expression => page.evaluate(expression), close: () => context.close() };
        },
        close: () => browser.close(),
    };
}

const freePort = () => new Promise(resolve => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
        const { port } = server.address();
        server.close(() => resolve(port));
    });
});

// A session is a browser of its own, so each page opens in a fresh one; the window is sized
// so that its page, below MiniBrowser's own bar, has the size asked for.
async function webkit() {
    const port = await freePort();
    const driver = spawn(process.env.BRIVANE_WEBKITWEBDRIVER ?? '/usr/bin/WebKitWebDriver', [`--port=${port}`],
        { stdio: 'ignore' });
    await ready(port);
    const capabilities = { 'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] } };
    const probe = await newSession(port, capabilities);
    const version = probe.capabilities.browserVersion;
    await probe.close();
    return {
        name: 'WebKitGTK',
        version,
        async openFresh(url, width, height) {
            const session = await newSession(port, capabilities);
            let rect = { width, height };
            for (let i = 0; i < 3; ++i) {
                await session.setWindowRect(rect);
                const [w, h] = await session.execute('return [innerWidth, innerHeight]');
                if (w === width && h === height)
                    break;
                rect = { width: rect.width + width - w, height: rect.height + height - h };
            }
            await session.navigate(url);
            return { evaluate: expression => session.execute(`return (${expression})`), close: () => session.close() };
        },
        close: async () => { driver.kill(); },
    };
}

export const engines = { chromium, firefox, webkit };
