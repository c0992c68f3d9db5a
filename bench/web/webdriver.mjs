// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The few commands of W3C WebDriver the figures need, spoken over HTTP to a driver such as
// WebKitGTK's WebKitWebDriver: a session, a navigation, a script, and the session's end.
import http from 'node:http';

function command(port, method, route, body) {
    const data = body === undefined ? '' : JSON.stringify(body);
    return new Promise((resolve, reject) => {
        const request = http.request({ host: '127.0.0.1', port, method, path: route,
            headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) } },
        response => {
            let text = '';
            response.setEncoding('utf8');
            response.on('data', chunk => { text += chunk; });
            response.on('end', () => {
                const value = JSON.parse(text || '{}').value;
                if (response.statusCode !== 200)
                    reject(new Error(`WebDriver ${method} ${route}: ${value?.error}: ${value?.message}`));
                else
                    resolve(value);
            });
        });
        request.on('error', reject);
        request.end(data);
    });
}

// A session of the driver listening on `port`, with the capabilities asked for.
export async function newSession(port, capabilities) {
    const { sessionId, capabilities: granted } = await command(port, 'POST', '/session',
        { capabilities: { alwaysMatch: capabilities } });
    const base = `/session/${sessionId}`;
    return {
        capabilities: granted,
        navigate: url => command(port, 'POST', `${base}/url`, { url }),
        setWindowRect: rect => command(port, 'POST', `${base}/window/rect`, rect),
        // Runs the body of a function in the page, with its arguments; returns what it returns.
        execute: (script, ...args) => command(port, 'POST', `${base}/execute/sync`, { script, args }),
        close: () => command(port, 'DELETE', base),
    };
}

// Waits until the driver on `port` answers its status.
export async function ready(port, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
        try {
            if ((await command(port, 'GET', '/status')).ready !== undefined)
                return;
        } catch (error) {
            if (Date.now() > end)
                throw new Error(`no WebDriver answered on port ${port}: ${error.message}`);
        }
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}
