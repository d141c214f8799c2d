// SPDX-License-Identifier: MIT
// The least a page can do for the benchmark's figures: read a wavelength in
// nanometres from the address or the box (or a place on a bar), compute
// c/λ in script and write it into the DOM.
'use strict';
(function () {
    const input = document.getElementById('value');
    const answer = document.getElementById('answer');
    function show(text) {
        const started = performance.now();
        const nanometres = parseFloat(text);
        const frequency = 299792458 / (nanometres * 1e-9);
        answer.dataset.json = JSON.stringify({query: text, frequency_hz: frequency});
        answer.textContent = text + ': ' + frequency + ' Hz';
        answer.dataset.milliseconds = String(performance.now() - started);
    }
    const match = /^#v=(.*)$/.exec(window.location.hash);
    input.value = match ? decodeURIComponent(match[1]) : '';
    show(input.value);
    input.addEventListener('input', () => show(input.value));
    const chart = document.getElementById('chart');
    chart.addEventListener('pointermove', (event) => {
        if (event.buttons) {
            show(String(1 + event.clientX) + 'nm');
        }
    });
    document.body.dataset.ready = 'true';
})();
