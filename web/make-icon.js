// SPDX-License-Identifier: MIT
// Writes the page's icons from the library's own chart: its ten bands, each
// where and in the colour the chart draws it, stacked as its lanes, on a
// square. The same boxes are written as SVG and, for the browsers and
// systems that ask an installed app for bitmaps, as PNG at each size named
// after the SVG's path (icon.svg 192 512: icon-192.png and icon-512.png).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const [script, output, ...sizes] = process.argv.slice(2);

// The boxes in the SVG's units (a square of `side`), as the SVG draws them.
const side = 512;
const corner = 64;
const background = '#ffffff';

// CRC-32 of PNG chunks (ISO 3309), by its table: Node's zlib.crc32 is newer
// than some Node releases this builds with.
const crcTable = Array.from({length: 256}, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) {
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) {
        c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
}

const rgb = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));

// How much of the pixel [x, x+1) x [y, y+1) a box covers, in the pixel's
// own units, and how much the rounded square does (its corners by the
// distance from their circles' centres, a pixel's width of edge).
function boxCover(box, x, y) {
    const across = Math.max(0, Math.min(x + 1, box.right) - Math.max(x, box.left));
    const down = Math.max(0, Math.min(y + 1, box.bottom) - Math.max(y, box.top));
    return across * down;
}
function squareCover(size, radius, x, y) {
    const cx = Math.min(Math.max(x + 0.5, radius), size - radius);
    const cy = Math.min(Math.max(y + 0.5, radius), size - radius);
    const distance = Math.hypot(x + 0.5 - cx, y + 0.5 - cy);
    return Math.min(1, Math.max(0, radius - distance + 0.5));
}

// An RGBA PNG of the square with its boxes, `size` pixels a side.
function png(boxes, size) {
    const scale = size / side;
    const scaled = boxes.map((box) => ({left: box.x * scale, right: (box.x + box.width) * scale,
        top: box.y * scale, bottom: (box.y + box.height) * scale, colour: rgb(box.fill)}));
    const white = rgb(background);
    const rows = Buffer.alloc(size * (1 + 4 * size));
    for (let y = 0; y < size; ++y) {
        const row = y * (1 + 4 * size);
        rows[row] = 0;  // no filter
        for (let x = 0; x < size; ++x) {
            let colour = white;
            for (const box of scaled) {
                const cover = boxCover(box, x, y);
                if (cover > 0) {
                    colour = colour.map((channel, i) => channel * (1 - cover) + box.colour[i] * cover);
                }
            }
            const at = row + 1 + 4 * x;
            colour.forEach((channel, i) => { rows[at + i] = Math.round(channel); });
            rows[at + 3] = Math.round(255 * squareCover(size, corner * scale, x, y));
        }
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header[8] = 8;  // bits a channel
    header[9] = 6;  // RGBA
    return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
        chunk('IDAT', zlib.deflateSync(rows, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
}

require(script)().then((tarnwick) => {
    const svg = tarnwick.chartSvg('');
    const bands = [...svg.matchAll(/<g id="band-\d+"[^>]*>\s*<title>[^<]*<\/title>\s*<rect x="([^"]+)" y="[^"]+" width="([^"]+)" height="[^"]+" fill="([^"]+)"/g)]
        .map((match) => ({x: Number(match[1]), width: Number(match[2]), fill: match[3]}));
    if (bands.length !== tarnwick.regionCount() || !bands.every((band) => /^#[0-9A-Fa-f]{6}$/.test(band.fill))) {
        console.error(`${script}: found ${bands.length} bands in the chart`);
        process.exit(1);
    }
    const left = Math.min(...bands.map((band) => band.x));
    const right = Math.max(...bands.map((band) => band.x + band.width));
    const margin = 48;
    const scale = (side - 2 * margin) / (right - left);
    const pitch = (side - 2 * margin) / bands.length;
    // Rounded as the SVG writes them, so that both draw the same boxes.
    const boxes = bands.map((band, lane) => ({x: Number((margin + (band.x - left) * scale).toFixed(1)),
        y: Number((margin + lane * pitch).toFixed(1)), width: Number(Math.max(8, band.width * scale).toFixed(1)),
        height: Number((pitch * 0.8).toFixed(1)), fill: band.fill}));
    const rects = boxes.map((box) => `<rect x="${box.x.toFixed(1)}" y="${box.y.toFixed(1)}" ` +
        `width="${box.width.toFixed(1)}" height="${box.height.toFixed(1)}" fill="${box.fill}"/>`);
    fs.writeFileSync(output, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${side} ${side}">\n` +
        `<rect width="${side}" height="${side}" rx="${corner}" fill="${background}"/>\n${rects.join('\n')}\n</svg>\n`);
    for (const size of sizes.map(Number)) {
        const name = path.join(path.dirname(output), `${path.basename(output, '.svg')}-${size}.png`);
        fs.writeFileSync(name, png(boxes, size));
    }
});
