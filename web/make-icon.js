// SPDX-License-Identifier: MIT
// Writes the page's icon from the library's own chart: its ten bands, each
// where and in the colour the chart draws it, stacked as its lanes, on a
// square.
'use strict';
const fs = require('node:fs');

const [script, output] = process.argv.slice(2);
require(script)().then((tarnwick) => {
    const svg = tarnwick.chartSvg('');
    const bands = [...svg.matchAll(/<g id="band-\d+"[^>]*>\s*<title>[^<]*<\/title>\s*<rect x="([^"]+)" y="[^"]+" width="([^"]+)" height="[^"]+" fill="([^"]+)"/g)]
        .map((match) => ({x: Number(match[1]), width: Number(match[2]), fill: match[3]}));
    if (bands.length !== tarnwick.regionCount()) {
        console.error(`${script}: found ${bands.length} bands in the chart`);
        process.exit(1);
    }
    const left = Math.min(...bands.map((band) => band.x));
    const right = Math.max(...bands.map((band) => band.x + band.width));
    const size = 512;
    const margin = 48;
    const scale = (size - 2 * margin) / (right - left);
    const pitch = (size - 2 * margin) / bands.length;
    const rects = bands.map((band, lane) =>
        `<rect x="${(margin + (band.x - left) * scale).toFixed(1)}" y="${(margin + lane * pitch).toFixed(1)}" ` +
        `width="${Math.max(8, band.width * scale).toFixed(1)}" height="${(pitch * 0.8).toFixed(1)}" fill="${band.fill}"/>`);
    fs.writeFileSync(output, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${size} ${size}">\n` +
        `<rect width="${size}" height="${size}" rx="64" fill="#ffffff"/>\n${rects.join('\n')}\n</svg>\n`);
});
