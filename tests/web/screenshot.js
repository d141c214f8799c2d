// SPDX-License-Identifier: MIT
// The screenshots of docs/web-lanes.png, the page served on 127.0.0.1 with
// the lanes of four band systems switched on, and (given a second name)
// docs/web.png, the page after a drag from the infrared to the X-rays with
// the pointer still over the chart. Run after the web build:
//   TARNWICK_SITE=build/web/site TARNWICK_HOST=build/default/tarnwick \
//   NODE_PATH=/usr/share/nodejs node tests/web/screenshot.js docs/web-lanes.png docs/web.png
'use strict';
const common = require('./common.js');

(async () => {
    const output = process.argv[2] || 'web-lanes.png';
    const dragged = process.argv[3];
    const browser = await common.launch();
    const server = await common.serve();
    try {
        const page = await common.openPage(browser, `http://127.0.0.1:${server.address().port}/index.html#v=2.45GHz`,
            {width: 1280, height: 1000});
        for (const id of ['itu', 'ieee', 'cie', 'fibre']) {
            await page.click(`#lane-systems input[data-system="${id}"]`);
            await page.waitForSelector(`#chart #lane-${id}`);
        }
        const chart = await page.$('#chart');
        await chart.screenshot({path: output});
        if (dragged) {
            const after = await common.openPage(browser,
                `http://127.0.0.1:${server.address().port}/index.html#v=500nm`, {width: 1000, height: 1800});
            const middle = (number) => after.$eval(`[data-region="${number}"] rect`, (rect) => {
                const box = rect.getBoundingClientRect();
                return {x: box.x + box.width / 2, y: box.y + box.height / 2};
            });
            const from = await middle(3);
            const to = await middle(7);
            await after.mouse.move(from.x, from.y);
            await after.mouse.down();
            for (let step = 1; step <= 12; ++step) {
                await after.mouse.move(from.x + (to.x - from.x) * step / 12, from.y + (to.y - from.y) * step / 12);
            }
            await after.mouse.up();
            const bottom = await after.$eval('#lane-systems', (element) => element.getBoundingClientRect().bottom);
            await after.screenshot({path: dragged, clip: {x: 0, y: 0, width: 1000, height: Math.ceil(bottom) + 16}});
        }
    } finally {
        await browser.close();
        server.close();
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
