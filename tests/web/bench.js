// The web page's figures in headless Chromium beside the native host's:
// bytes as shipped and gzip-compressed, navigation to the first answer (as
// the page sees it: the answer put in and its frame painted; and as this
// driver sees it, after its own polling and round trip), the chart marked
// for it, and a keystroke to its answer (the page's own timing of the library's call
// and the answer's drawing), with one `tarnwick --value` run timed beside.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const {spawnSync} = require('node:child_process');
const common = require('./common.js');

function median(list) {
    const sorted = [...list].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
    let shipped = 0;
    let compressed = 0;
    for (const file of ['index.html', 'app.js', 'style.css', 'tarnwick.js']) {
        const bytes = fs.readFileSync(path.join(common.site, file));
        shipped += bytes.length;
        compressed += zlib.gzipSync(bytes, {level: 9}).length;
    }
    const browser = await common.launch();
    const server = await common.serve();
    const address = `http://127.0.0.1:${server.address().port}/index.html#v=500nm`;
    const loads = {driver: [], answer: [], painted: [], chart: []};
    for (let run = 0; run < 15; ++run) {
        const page = await browser.newPage();
        // Times taken in the page, from its navigation: when the answer's
        // JSON is put in, when the frame showing it has been painted (the
        // task after that frame's animation callbacks), and when the chart
        // carries the marker.
        await page.evaluateOnNewDocument(() => {
            const times = {};
            window.tarnwickBenchTimes = times;
            new MutationObserver(() => {
                const answer = document.getElementById('answer');
                if (times.answer === undefined && answer && answer.dataset.json) {
                    times.answer = performance.now();
                    requestAnimationFrame(() => setTimeout(() => { times.painted = performance.now(); }, 0));
                }
                if (times.chart === undefined && document.querySelector('#chart svg #marker')) {
                    times.chart = performance.now();
                }
            }).observe(document, {subtree: true, childList: true, attributes: true});
        });
        await page.goto(address);
        await page.waitForFunction(() => document.getElementById('answer').dataset.json !== '');
        loads.driver.push(await page.evaluate(() => performance.now()));
        await page.waitForFunction(() => window.tarnwickBenchTimes.painted !== undefined &&
            window.tarnwickBenchTimes.chart !== undefined);
        const times = await page.evaluate(() => window.tarnwickBenchTimes);
        for (const key of ['answer', 'painted', 'chart']) {
            loads[key].push(times[key]);
        }
        await page.close();
    }
    const page = await browser.newPage();
    await page.goto(address);
    await page.waitForSelector('body[data-ready="true"]');
    await page.click('#value', {clickCount: 3});
    await page.keyboard.press('Backspace');
    const keystrokes = [];
    for (const key of '2.4 GHz13.6 eV21 cm'.split('')) {
        await page.keyboard.type(key);
        keystrokes.push(Number(await page.$eval('#answer', (a) => a.dataset.milliseconds)));
    }
    await browser.close();
    server.close();
    const host = [];
    for (let run = 0; run < 15; ++run) {
        const started = process.hrtime.bigint();
        spawnSync(common.host, ['--value', '500nm', '--json']);
        host.push(Number(process.hrtime.bigint() - started) / 1e6);
    }
    console.log(`page bytes: ${shipped} shipped, ${compressed} gzip -9`);
    console.log(`navigation to first answer, in the page: put in ${median(loads.answer).toFixed(1)} ms, ` +
        `painted ${median(loads.painted).toFixed(1)} ms; chart marked ${median(loads.chart).toFixed(1)} ms (medians of 15)`);
    console.log(`navigation to first answer, seen by the driver: median ${median(loads.driver).toFixed(1)} ms (of 15)`);
    console.log(`keystroke to answer: median ${median(keystrokes).toFixed(3)} ms, ` +
        `max ${Math.max(...keystrokes).toFixed(3)} ms (of ${keystrokes.length})`);
    console.log(`native host tarnwick --value 500nm --json, whole process: median ${median(host).toFixed(2)} ms (of 15)`);
})();
