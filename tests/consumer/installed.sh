#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed library as a downstream project uses it: `cmake --install`
# of a built tree into an empty staging prefix must give exactly the files
# that docs/install.md lists; the downstream project in this folder then builds
# against that prefix with find_package and runs, the same after the prefix
# is moved elsewhere; its callers build with pkg-config alone, a C++23 one
# keeping its standard; the ctypes
# example of docs/install.md runs; and the project taken in by add_subdirectory builds
# only the library and host, with no GoogleTest.
#
# usage: tests/consumer/installed.sh BUILD_DIR      (e.g. build/default)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
here=$source/tests/consumer
# shellcheck source=common.sh
. "$here/common.sh"

stage=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-consumer-XXXXXX")
trap 'rm -rf "$stage"' EXIT

echo "== cmake --install into an empty prefix"
cmake --install "$build" --prefix "$stage/prefix" >/dev/null
(cd "$stage/prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$stage/installed.txt"
# The web page is installed only when the web build is there (.ci/packages
# requires it when it is).
not_installed='^$'
[ -d "$stage/prefix/share/tarnwick/web" ] || not_installed='^share/tarnwick/web/'
{
    doc_block docs/install.md installed-files | grep -v "$not_installed"
    doc_block docs/install.md installed-python-files
} | sed 's/[[:space:]].*//' | sort >"$stage/listed.txt"
diff -u --label "docs/install.md" --label "installed" "$stage/listed.txt" "$stage/installed.txt" ||
    fail "cmake --install does not give exactly the files that docs/install.md lists"

configure_and_check() {  # name, cmake arguments...
    local tree=$stage/$1
    shift
    cmake -S "$here" -B "$tree" -DCMAKE_BUILD_TYPE=Release "$@" >"$stage/configure.log" ||
        { cat "$stage/configure.log"; fail "the downstream project did not configure"; }
    cmake --build "$tree" -j 2 >"$stage/build.log" || { cat "$stage/build.log"; fail "the downstream project did not build"; }
    check_callers "$tree"
}

# The libraries' folder under the prefix, as the list names it.
libdir=$(doc_block docs/install.md installed-files | sed -n 's|/pkgconfig/tarnwick\.pc[[:space:]].*||p')

echo "== downstream project: find_package(tarnwick 1.0) from the prefix"
configure_and_check from-prefix -DCMAKE_PREFIX_PATH="$stage/prefix"
# Same-major compatibility: 1.0 is found above; 2.0 is not.
mkdir -p "$stage/major-2"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(major_2 NONE)\nfind_package(tarnwick 2.0 REQUIRED)\n' \
    >"$stage/major-2/CMakeLists.txt"
if cmake -S "$stage/major-2" -B "$stage/major-2/build" -DCMAKE_PREFIX_PATH="$stage/prefix" >/dev/null 2>&1; then
    fail "find_package(tarnwick 2.0) accepted version 1"
fi

echo "== the Python module from the installed prefix"
check_python_module "$stage/prefix/$(doc_block docs/install.md installed-python-files | sed -n 's|/tarnwick/py.typed.*||p')" \
    PYTHONPATH="$stage/prefix/$(doc_block docs/install.md installed-python-files | sed -n 's|/tarnwick/py.typed.*||p')"

echo "== the prefix moved elsewhere"
mv "$stage/prefix" "$stage/moved"
# Binary files too (-a): an unstripped library or host holds the paths of
# its debug information.
named=$(grep -r -a -c -F -e "$build" -e "$source" -e "$stage/prefix" "$stage/moved" | grep -v ':0$' || true)
if [ -n "$named" ]; then
    fail "installed files name the source tree, the build tree or the install prefix (file:lines): $named"
fi
configure_and_check from-moved-prefix -DCMAKE_PREFIX_PATH="$stage/moved"

echo "== the callers built with pkg-config alone"
export PKG_CONFIG_PATH=$stage/moved/$libdir/pkgconfig
[ "$(pkg-config --modversion tarnwick)" = "$(sed -n 's/^Version: //p' "$PKG_CONFIG_PATH/tarnwick.pc")" ] ||
    fail "pkg-config --modversion"
mkdir -p "$stage/pkg-config"
rpath=$(pkg-config --variable=libdir tarnwick)
# shellcheck disable=SC2046
cc -std=c11 -o "$stage/pkg-config/c_report" "$here/c_report.c" $(pkg-config --cflags --libs tarnwick) -Wl,-rpath,"$rpath"
# shellcheck disable=SC2046
c++ -std=c++17 -o "$stage/pkg-config/cxx_report" "$here/cxx_report.cpp" $(pkg-config --cflags --libs tarnwick) -Wl,-rpath,"$rpath"
# shellcheck disable=SC2046
c++ -std=c++20 -o "$stage/pkg-config/spectrum_example" "$source/docs/example/spectrum_example.cpp" $(pkg-config --cflags --libs tarnwick-spectrum)
check_callers "$stage/pkg-config"
check_standard_kept "$stage/pkg-config"
# The installed headers are the public ones: the library's internal
# chief header stays in the source tree.
printf '#include <catalogue/catalogue.h>\n' >"$stage/pkg-config/core.cpp"
# shellcheck disable=SC2046
if c++ -std=c++20 -fsyntax-only "$stage/pkg-config/core.cpp" $(pkg-config --cflags tarnwick-spectrum) 2>/dev/null; then
    fail "the installed prefix holds an internal header"
fi
unset PKG_CONFIG_PATH

echo "== the ctypes example of docs/install.md"
check_python_snippet "$stage/moved/$libdir"

echo "== the Python module: from the moved prefix, and from ~/.local with nothing set"
site=$(doc_block docs/install.md installed-python-files | sed -n 's|/tarnwick/py.typed.*||p')
check_python_module "$stage/moved/$site" PYTHONPATH="$stage/moved/$site"
mkdir -p "$stage/home"
cmake --install "$build" --prefix "$stage/home/.local" --component python_site >/dev/null
check_python_module "$stage/home/.local/$site" HOME="$stage/home"

echo "== add_subdirectory: the library and host only, without GoogleTest"
configure_and_check subdirectory -DTARNWICK_SOURCE_DIR="$source"
targets=$(cmake --build "$stage/subdirectory" --target help)
for unwanted in _test gtest benchmark fuzz_; do
    if grep -q -- "$unwanted" <<<"$targets"; then
        fail "the subproject defines targets matching '$unwanted'"
    fi
done
if grep -q -i '^GTest_DIR\|^TARNWICK_GTEST' "$stage/subdirectory/CMakeCache.txt"; then
    fail "the subproject looked for GoogleTest"
fi
echo "== consumer checks passed"
