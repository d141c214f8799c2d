// SPDX-License-Identifier: MIT
// The module's bytes travel inside this script, so that the page opens from
// a file URL (where nothing can be fetched) as from any server, without a
// request of its own for them; the engine's decoder reads them where it has
// one, a loop over atob's text where it has not.
Module['wasmBinary'] = (function (text) {
    if (typeof Uint8Array.fromBase64 === 'function') {
        return Uint8Array.fromBase64(text);
    }
    if (typeof Buffer === 'function') {
        return Buffer.from(text, 'base64');
    }
    var chars = atob(text);
    var bytes = new Uint8Array(chars.length);
    for (var i = 0; i < chars.length; ++i) {
        bytes[i] = chars.charCodeAt(i);
    }
    return bytes;
})('@TARNWICK_MODULE_BASE64@');
// Compiled and instantiated at once, in the script's own task, so that the
// page's first answer is written before its first frame (the engine
// compiles each function when it is first called); where an engine will not
// compile synchronously, as the module's script would have done it.
Module['instantiateWasm'] = function (imports, receive) {
    try {
        var instance = new WebAssembly.Instance(new WebAssembly.Module(Module['wasmBinary']), imports);
        receive(instance);
        return instance.exports;
    } catch (error) {
        WebAssembly.instantiate(Module['wasmBinary'], imports).then(function (result) {
            receive(result.instance);
        });
        return {};
    }
};
