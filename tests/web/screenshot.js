// SPDX-License-Identifier: MIT
// The screenshot of docs/web-lanes.png: the page served on 127.0.0.1 with
// the lanes of four band systems switched on. Run after the web build:
//   TARNWICK_SITE=build/web/site TARNWICK_HOST=build/default/tarnwick \
//   NODE_PATH=/usr/share/nodejs node tests/web/screenshot.js docs/web-lanes.png
'use strict';
const common = require('./common.js');

(async () => {
    const output = process.argv[2] || 'web-lanes.png';
    const browser = await common.launch();
    const server = await common.serve();
    try {
        const page = await browser.newPage();
        await page.setViewport({width: 1280, height: 1000});
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html#v=2.45GHz`);
        await page.waitForSelector('body[data-ready="true"]', {timeout: 20000});
        for (const id of ['itu', 'ieee', 'cie', 'fibre']) {
            await page.click(`#lane-systems input[data-system="${id}"]`);
            await page.waitForSelector(`#chart #lane-${id}`);
        }
        const chart = await page.$('#chart');
        await chart.screenshot({path: output});
    } finally {
        await browser.close();
        server.close();
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
