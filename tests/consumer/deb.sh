#!/usr/bin/env bash
# The Debian package as a user meets it: its contents are checked
# (deb_contents.sh); installed with dpkg -i, the host runs
# from PATH, the manual page, pkg-config and find_package find it, the bash
# completion loads and the ctypes example of docs/install.md runs; dpkg -r then leaves
# nothing behind. Installs and removes the package system-wide: for a
# throwaway machine, as root.
#
# With PYTHON.deb (python3-tarnwick) too: its files and lintian, installed
# beside the first, a plain python3 imports the module and runs the example
# of docs/python.md, and dpkg -r of both leaves nothing.
#
# usage: tests/consumer/deb.sh PACKAGE.deb [PYTHON.deb]
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
python_deb=${2:+$(realpath "$2")}
here=$source/tests/consumer
# shellcheck source=common.sh
. "$here/common.sh"

[ "$(id -u)" -eq 0 ] || fail "installs a package: run as root"
if dpkg-query -W -f='${db:Status-Status}' tarnwick 2>/dev/null | grep -qv not-installed; then
    fail "a tarnwick package is installed already; remove it first (dpkg -r tarnwick)"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-deb-XXXXXX")
cleanup() {
    dpkg-query -W -f='${db:Status-Status}' python3-tarnwick 2>/dev/null | grep -q '^installed' && dpkg -r python3-tarnwick >/dev/null
    dpkg-query -W -f='${db:Status-Status}' tarnwick 2>/dev/null | grep -q '^installed' && dpkg -r tarnwick >/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

bash "$here/deb_contents.sh" "$deb"
if [ -n "$python_deb" ]; then
    echo "== python3-tarnwick: its files, fields and lintian"
    dpkg-deb -c "$python_deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/python-packaged.txt"
    {
        doc_block docs/install.md installed-python-files | sed 's/[[:space:]].*//; s|^lib/python3[^/]*/site-packages/|usr/lib/python3/dist-packages/|'
        printf '%s\n' usr/share/doc/python3-tarnwick/copyright usr/share/doc/python3-tarnwick/changelog.gz
    } | sort >"$work/python-expected.txt"
    diff -u --label expected --label "$(basename "$python_deb")" "$work/python-expected.txt" "$work/python-packaged.txt" ||
        fail "python3-tarnwick does not hold exactly the module's files"
    dpkg-deb -f "$python_deb" Depends | grep -q 'python3 (>= 3\.[0-9]*), python3 (<< 3\.[0-9]*), python3-numpy' ||
        fail "python3-tarnwick does not depend on one minor version of python3 and on python3-numpy"
    lintian --tag-display-limit 0 "$python_deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/python-lintian.txt" || true
    if grep -q '^E:' "$work/python-lintian.txt"; then
        fail "lintian reports errors in python3-tarnwick"
    fi
fi

echo "== dpkg -i, and the package in use"
find / -xdev \( -path /proc -o -path /tmp -o -path /var -o -path /root -o -path /work \) -prune -o -print 2>/dev/null |
    sort >"$work/before.txt"
dpkg -i "$deb" ${python_deb:+"$python_deb"} >/dev/null
mkdir "$work/run"
(cd "$work/run" && tarnwick "Visible Light" >stdout.txt) || fail "tarnwick from PATH failed"
same_bytes "$golden/region_report_3.txt" "$work/run/Visible_Light.txt"
same_bytes "$golden/veldorant_stdout_visible_light.txt" "$work/run/stdout.txt"
[ "$(tarnwick --version)" = "tarnwick $(dpkg-deb -f "$deb" Version)" ] || fail "tarnwick --version"
man -w tarnwick >/dev/null || fail "man -w tarnwick finds no page"
[ "$(pkg-config --modversion tarnwick)" = "$(dpkg-deb -f "$deb" Version)" ] || fail "pkg-config --modversion tarnwick"
bash -c '. /usr/share/bash-completion/completions/tarnwick && complete -p tarnwick' >/dev/null ||
    fail "the bash completion does not load"
cmake -S "$here" -B "$work/downstream" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" ||
    { cat "$work/configure.log"; fail "find_package(tarnwick) from the system prefix"; }
cmake --build "$work/downstream" -j 2 >"$work/build.log" || { cat "$work/build.log"; fail "downstream build"; }
check_callers "$work/downstream"
check_python_snippet ""
if [ -n "$python_deb" ]; then
    check_python_module /usr/lib/python3/dist-packages HOME="$work/home"
fi

echo "== dpkg -r leaves nothing behind"
if [ -n "$python_deb" ]; then
    dpkg -r python3-tarnwick >/dev/null
fi
dpkg -r tarnwick >/dev/null
if dpkg-query -W -f='${db:Status-Status}' tarnwick 2>/dev/null | grep -qv not-installed; then
    fail "dpkg still knows the package: $(dpkg-query -W -f='${db:Status-Status}' tarnwick)"
fi
find / -xdev \( -path /proc -o -path /tmp -o -path /var -o -path /root -o -path /work \) -prune -o -print 2>/dev/null |
    sort >"$work/after.txt"
diff -u --label "before dpkg -i" --label "after dpkg -r" "$work/before.txt" "$work/after.txt" ||
    fail "dpkg -r left files behind or removed others"
echo "== package checks passed"
