#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows ZIP as a user meets it: it holds exactly the files that
# docs/install.md lists, its README and licence with CR LF line ends; a C
# caller built from the unpacked ZIP alone (its header and MinGW import
# library, with the MinGW compiler) and another linked by lld-link, the
# MSVC-compatible linker, against Tarnwick.lib, each placed beside
# Tarnwick.dll in the ZIP's bin folder, run under Wine and write the report;
# the C++ API's example, built by MinGW's g++ from the ZIP's headers and
# static library, prints and writes what it does on Linux. Runs Wine as the environment sets it up (.ci/cross starts the
# server), through tests/cross/wine_with_retry.sh.
#
# usage: tests/consumer/zip.sh tarnwick-<version>-win64.zip
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
zip=$(realpath "$1")
here=$source/tests/consumer
# shellcheck source=common.sh
. "$here/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-zip-XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== the ZIP's files"
unzip -q "$zip" -d "$work/unpacked"
(cd "$work/unpacked" && find . -type f | sed 's|^\./||' | sort) >"$work/zipped.txt"
doc_block docs/install.md windows-zip-files | sed 's/[[:space:]].*//' | sort >"$work/listed.txt"
diff -u --label docs/install.md --label "$(basename "$zip")" "$work/listed.txt" "$work/zipped.txt" ||
    fail "the ZIP does not hold exactly the files that docs/install.md lists"
top=$work/unpacked/$(basename "$zip" .zip)

echo "== the ZIP's texts: CR LF line ends"
for text in README.txt LICENSE.txt; do
    [ -s "$top/$text" ] || fail "the ZIP has no $text"
    # Every line, the last included, ends in CR LF.
    [ "$(tail -c 2 "$top/$text" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "$text does not end in CR LF"
    [ "$(grep -c $'\r$' "$top/$text")" -eq "$(wc -l <"$top/$text")" ] || fail "a line of $text ends in LF alone"
done
tr -d '\r' <"$top/LICENSE.txt" | cmp -s - "$source/LICENSE" || fail "LICENSE.txt is not the tree's LICENSE"

wine_program=$(command -v wine64 || command -v wine)
run_in() {  # folder, program: one run under Wine in that folder
    (cd "$1" && bash "$source/tests/cross/wine_with_retry.sh" "$wine_program" "$2" </dev/null)
}
check_report() {  # folder, file: the DLL's text mode ends lines in CR LF
    tr -d '\r' <"$1/$2" >"$1/$2.lf"
    same_bytes "$golden/region_report_7.txt" "$1/$2.lf"
}

echo "== a caller from the ZIP's header and MinGW import library"
x86_64-w64-mingw32-gcc -std=c11 -Wall -Wextra -Werror -static -I"$top/include" \
    -o "$top/bin/c_report.exe" "$here/c_report.c" "$top/lib/libTarnwick.dll.a"
mkdir "$work/mingw-run"
run_in "$work/mingw-run" "$top/bin/c_report.exe" >"$work/mingw-run/stdout.txt" || fail "c_report.exe failed under Wine"
check_report "$work/mingw-run" c_report__gamma_.txt

echo "== a caller linked by lld-link against Tarnwick.lib"
clang++-14 --target=x86_64-pc-windows-msvc -ffreestanding -fno-exceptions -nostdinc -c \
    -o "$work/msvc_report.obj" "$here/msvc_report.cpp"
lld-link-14 /nologo /nodefaultlib /entry:start /subsystem:console /out:"$top/bin/msvc_report.exe" \
    "$work/msvc_report.obj" "$top/lib/Tarnwick.lib"
mkdir "$work/msvc-run"
run_in "$work/msvc-run" "$top/bin/msvc_report.exe" >"$work/msvc-run/stdout.txt" || fail "msvc_report.exe failed under Wine"
check_report "$work/msvc-run" msvc_report__gamma_.txt
echo "== the C++ API from the ZIP: its headers and static library, with MinGW's g++"
x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Werror -static -I"$top/include" \
    -o "$top/bin/spectrum_example.exe" "$source/docs/example/spectrum_example.cpp" "$top/lib/libtarnwick-spectrum.a"
mkdir "$work/cxx-run"
run_in "$work/cxx-run" "$top/bin/spectrum_example.exe" >"$work/cxx-run/stdout.txt" || fail "spectrum_example.exe failed under Wine"
tr -d '\r' <"$work/cxx-run/stdout.txt" >"$work/cxx-run/stdout.lf"
same_bytes "$source/tests/consumer/spectrum_example.out" "$work/cxx-run/stdout.lf"
tr -d '\r' <"$work/cxx-run/Visible_Light.txt" >"$work/cxx-run/Visible_Light.lf"
same_bytes "$golden/region_report_3.txt" "$work/cxx-run/Visible_Light.lf"
echo "== ZIP checks passed"
