// The page over the library's module: every figure, message and text shown
// or downloaded here is the library's own; this script only places them.
'use strict';

(function () {
    const input = document.getElementById('value');
    const exact = document.getElementById('exact');
    const answer = document.getElementById('answer');
    const chart = document.getElementById('chart');
    const regionPanel = document.getElementById('region');
    const regionTitle = document.getElementById('region-title');
    const regionText = document.getElementById('region-text');
    let tarnwick = null;
    let shownChartMark = null;
    let chartMark = '';

    // The box and the address take at most this many characters (UTF-16
    // units, as the box's maxlength counts them); a message quotes at most
    // quoteLimit characters of what was typed.
    const valueLimit = 1000;
    const quoteLimit = 200;

    function cutToLimit(text, limit) {
        if (text.length <= limit) {
            return text;
        }
        // Never half of a surrogate pair.
        const code = text.charCodeAt(limit - 1);
        return text.slice(0, code >= 0xd800 && code <= 0xdbff ? limit - 1 : limit);
    }

    function valueFromAddress() {
        const hash = window.location.hash;
        if (!hash.startsWith('#v=')) {
            return null;
        }
        const raw = hash.slice(3);
        let value;
        try {
            value = decodeURIComponent(raw.replace(/\+/g, ' '));
        } catch (error) {
            value = raw;
        }
        return cutToLimit(value, valueLimit);
    }

    // The library's message with each piece of the input it quotes cut to
    // quoteLimit characters and "...": the query itself, which the message
    // opens with, and any other quoted run too long to be anything else.
    function boundedMessage(message, query) {
        const cut = (piece) => Array.from(piece).slice(0, quoteLimit).join('') + '...';
        if (Array.from(query).length <= quoteLimit) {
            return message;
        }
        let rest = message;
        let head = '';
        if (message.startsWith("'" + query + "'")) {
            head = "'" + cut(query) + "'";
            rest = message.slice(query.length + 2);
        }
        return head + rest.replace(/'([^']+)'/g,
            (whole, piece) => (Array.from(piece).length > quoteLimit ? "'" + cut(piece) + "'" : whole));
    }

    function showChart(mark) {
        if (mark === shownChartMark) {
            return;
        }
        shownChartMark = mark;
        const svg = tarnwick.chartSvg(mark).replace(/^<\?xml[^>]*\?>\s*/, '');
        chart.innerHTML = svg;
        const drawing = chart.querySelector('svg');
        drawing.setAttribute('role', 'group');
        drawing.setAttribute('aria-labelledby', 'chart-heading');
        drawing.removeAttribute('width');
        drawing.removeAttribute('height');
        for (const band of drawing.querySelectorAll('g.band')) {
            const number = Number(band.id.replace('band-', ''));
            const title = band.querySelector('title');
            band.dataset.region = String(number);
            band.setAttribute('tabindex', '0');
            band.setAttribute('role', 'button');
            band.setAttribute('aria-label', title ? title.textContent : tarnwick.regionName(number));
        }
    }

    // The answer, and with it the chart marked for it unless told to leave
    // the chart for later (the page's first answer, shown before the chart
    // is drawn).
    function showAnswer(query, chartLater) {
        const started = performance.now();
        if (query.trim() === '') {
            answer.className = '';
            answer.dataset.json = '';
            answer.textContent = 'Type a value with its unit, such as 500nm, 2.4 GHz or 13.6 eV.';
            chartMark = '';
        } else {
            const result = tarnwick.value(query, exact.checked);
            if (result.ok) {
                answer.className = 'answer';
                answer.dataset.json = result.json.replace(/\n$/, '');
                const text = document.createElement('pre');
                text.textContent = result.text;
                answer.replaceChildren(text);
                chartMark = query;
            } else {
                answer.className = 'error';
                answer.dataset.json = '';
                answer.textContent = boundedMessage(result.error, query);
                chartMark = '';
            }
        }
        if (!chartLater) {
            showChart(chartMark);
        }
        answer.dataset.milliseconds = String(performance.now() - started);
    }

    function keepInAddress(query) {
        const address = query === '' ? window.location.pathname + window.location.search
                                     : '#v=' + encodeURIComponent(query);
        try {
            window.history.replaceState(null, '', address);
        } catch (error) {
            window.location.hash = query === '' ? '' : 'v=' + encodeURIComponent(query);
        }
    }

    function openRegion(number) {
        const page = tarnwick.regionPage(number);
        if (page === '') {
            return;
        }
        regionPanel.dataset.region = String(number);
        regionTitle.textContent = 'Region ' + number + ': ' + tarnwick.regionName(number);
        regionText.textContent = page;
        regionPanel.focus({preventScroll: false});
    }

    function download(name, type, text) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([text], {type: type}));
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    function bandOf(event) {
        return event.target.closest ? event.target.closest('[data-region]') : null;
    }

    function start(module) {
        tarnwick = module;
        // The answer first, painted before the rest of the page's work.
        const query = valueFromAddress();
        if (query !== null) {
            input.value = query;
        }
        showAnswer(input.value, true);
        document.getElementById('units').textContent = tarnwick.acceptedUnits();
        document.getElementById('version').textContent = 'Tarnwick ' + tarnwick.libraryVersion() +
            ', running in this page: no network needed.';
        const list = document.getElementById('region-list');
        for (let number = 1; number <= tarnwick.regionCount(); ++number) {
            const item = document.createElement('li');
            const button = document.createElement('button');
            button.type = 'button';
            button.dataset.listRegion = String(number);
            button.textContent = tarnwick.regionName(number);
            button.addEventListener('click', () => openRegion(number));
            item.appendChild(button);
            list.appendChild(item);
        }
        chart.addEventListener('click', (event) => {
            const band = bandOf(event);
            if (band) {
                openRegion(Number(band.dataset.region));
            }
        });
        chart.addEventListener('keydown', (event) => {
            const band = bandOf(event);
            if (band && (event.key === 'Enter' || event.key === ' ')) {
                event.preventDefault();
                openRegion(Number(band.dataset.region));
            }
        });
        document.getElementById('value-form').addEventListener('submit', (event) => event.preventDefault());
        input.addEventListener('input', () => {
            showAnswer(input.value);
            keepInAddress(input.value);
        });
        exact.addEventListener('change', () => showAnswer(input.value));
        window.addEventListener('hashchange', () => {
            const query = valueFromAddress();
            if (query !== null && query !== input.value) {
                input.value = query;
                showAnswer(query);
            }
        });
        document.getElementById('download-csv').addEventListener('click',
            () => download('tarnwick-catalogue.csv', 'text/csv', tarnwick.catalogueCsv()));
        document.getElementById('download-json').addEventListener('click',
            () => download('tarnwick-catalogue.json', 'application/json', tarnwick.catalogueJson()));
        document.getElementById('download-svg').addEventListener('click',
            () => download('tarnwick-chart.svg', 'image/svg+xml', tarnwick.chartSvg(shownChartMark || '')));
        // The chart once the answer is on the screen: the task after the
        // next frame. A value typed before then has drawn it already.
        requestAnimationFrame(() => setTimeout(() => {
            showChart(chartMark);
            document.body.dataset.ready = 'true';
        }, 0));
    }

    createTarnwick().then(start);
})();
