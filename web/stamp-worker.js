// SPDX-License-Identifier: MIT
// Writes the site's service worker from web/service-worker.js: the version,
// and a digest of the files it keeps, as they are in the site. A new build
// whose files differ is so a new worker, which the browser installs,
// keeping the new files, the next time the page is opened.
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const [source, site, version] = process.argv.slice(2);
const text = fs.readFileSync(source, 'utf8');
const list = /const files = \[([^\]]*)\]/.exec(text);
if (!list) {
    console.error(`${source}: no list of files`);
    process.exit(1);
}
const digest = crypto.createHash('sha256');
for (const name of [...list[1].matchAll(/'([^']+)'/g)].map((match) => match[1]).filter((name) => name !== './')) {
    const bytes = fs.readFileSync(path.join(site, name));
    digest.update(`${name} ${bytes.length}\n`).update(bytes);
}
const stamped = text.replace('@PROJECT_VERSION@', version).replace('@TARNWICK_SITE_DIGEST@', digest.digest('hex').slice(0, 16));
fs.writeFileSync(path.join(site, 'service-worker.js'), stamped);
