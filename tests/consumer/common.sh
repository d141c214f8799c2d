# SPDX-License-Identifier: MIT
# Shared by the consumer scripts: checks of what a caller wrote, against the
# golden texts of the test suite. Sourced; needs $source (the source tree).
golden=$source/tests/golden

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# same_bytes EXPECTED ACTUAL: byte for byte, or a diff and failure.
same_bytes() {
    cmp -s "$1" "$2" || { diff -u "$1" "$2" | head -n 40; fail "$2 differs from $1"; }
}

# check_callers BIN_DIR [RUNNER...]: runs the downstream callers c_report and
# cxx_report of BIN_DIR in an empty folder and checks their reports and the
# C++ caller's standard output; then the C++ API's example, where BIN_DIR has
# it, with its output and its report.
check_callers() {
    local bin=$1 work
    shift
    work=$(mktemp -d)
    (cd "$work" && "$@" "$bin/c_report" >c.out && "$@" "$bin/cxx_report" >cxx.out) ||
        fail "a caller in $bin failed"
    same_bytes "$golden/region_report_7.txt" "$work/c_report__gamma_.txt"
    same_bytes "$golden/region_report_3.txt" "$work/Visible_Light.txt"
    same_bytes "$golden/veldorant_stdout_visible_light.txt" "$work/cxx.out"
    if [ -e "$bin/spectrum_example" ] || [ -e "$bin/spectrum_example.exe" ]; then
        rm "$work/Visible_Light.txt"
        (cd "$work" && "$@" "$bin/spectrum_example" >example.out) || fail "the C++ API example in $bin failed"
        same_bytes "$source/tests/consumer/spectrum_example.out" "$work/example.out"
        same_bytes "$golden/region_report_3.txt" "$work/Visible_Light.txt"
    fi
    rm -rf "$work"
}

# doc_block PAGE MARKER: the fenced block that follows the line
# "<!-- MARKER -->" in the page PAGE of the source tree (docs/install.md),
# without its fences.
doc_block() {
    awk -v marker="<!-- $2 -->" '
        $0 == marker { found = 1; next }
        found && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }' "$source/$1"
}

# check_python_snippet LIBRARY_DIR: the ctypes example of docs/install.md, run as it
# stands (LIBRARY_DIR empty: the library from the system's search path).
check_python_snippet() {
    local work
    work=$(mktemp -d)
    doc_block docs/install.md python-ctypes >"$work/snippet.py"
    [ -s "$work/snippet.py" ] || fail "no Python example in docs/install.md"
    (cd "$work" && LD_LIBRARY_PATH=$1 PYTHONDONTWRITEBYTECODE=1 python3 snippet.py >python.out) || fail "the ctypes example of docs/install.md failed"
    same_bytes "$golden/region_report_3.txt" "$work/Visible_Light.txt"
    same_bytes "$golden/veldorant_stdout_visible_light.txt" "$work/python.out"
    rm -rf "$work"
}

# check_python_module EXPECTED_DIR [VAR=VALUE...]: the example of the Python
# module in docs/python.md, run by /usr/bin/python3 with the given environment (nothing
# more: PYTHONPATH is unset unless given), and the module it imported must be
# the one in EXPECTED_DIR.
check_python_module() {
    local work expected=$1
    shift
    work=$(mktemp -d)
    doc_block docs/python.md python-module >"$work/example.py"
    [ -s "$work/example.py" ] || fail "no example of the Python module in docs/python.md"
    printf 'import os, tarnwick\nprint(os.path.realpath(tarnwick.__file__))\n' >"$work/where.py"
    (cd "$work" && env -u PYTHONPATH PYTHONDONTWRITEBYTECODE=1 "$@" /usr/bin/python3 example.py >example.out) ||
        fail "the example of docs/python.md failed (${*:-nothing set})"
    same_bytes "$golden/region_report_3.txt" "$work/vl.txt"
    local imported
    imported=$(cd "$work" && env -u PYTHONPATH "$@" /usr/bin/python3 where.py)
    case $imported in
    "$(realpath "$expected")"/tarnwick/*) ;;
    *) fail "python3 imported $imported, not the module in $expected" ;;
    esac
    rm -rf "$work"
}

# check_standard_kept FOLDER: a caller of the C++ API built with -std=c++23
# and the pkg-config flags after it (as PKG_CONFIG_PATH finds them) is
# compiled as C++23: the flags state no standard of their own.
check_standard_kept() {
    mkdir -p "$1"
    cat >"$1/cxx23.cpp" <<'CXX'
#include <tarnwick/spectrum.h>
static_assert(__cplusplus > 202002L, "the pkg-config flags replaced the caller's -std=c++23");
int main() { return tarnwick::regions().size() == 10 ? 0 : 1; }
CXX
    # shellcheck disable=SC2046
    c++ -std=c++23 -o "$1/cxx23" "$1/cxx23.cpp" $(pkg-config --cflags --libs tarnwick-spectrum) ||
        fail "a caller built with -std=c++23 and the flags of tarnwick-spectrum.pc"
    "$1/cxx23" || fail "the C++23 caller did not find the ten regions"
    case " $(pkg-config --cflags tarnwick-spectrum) " in
    *" -std="*) fail "tarnwick-spectrum.pc states a standard: $(pkg-config --cflags tarnwick-spectrum)" ;;
    esac
    grep -q '^Description: .*C++20' "$(pkg-config --variable=pcfiledir tarnwick-spectrum)/tarnwick-spectrum.pc" ||
        fail "the description of tarnwick-spectrum.pc does not say that it needs C++20"
}
