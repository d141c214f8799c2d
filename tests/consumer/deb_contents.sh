#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Debian package's contents, of any architecture: its file list (dpkg-deb
# -c) is the lines of the list of installed files in docs/install.md that
# name this package, under /usr and in the package's multiarch folder, with
# the package's own documents (and, for the statically linked native host,
# its lintian override); its control fields are there, and lintian finds no
# error (its warnings are shown).
#
# usage: tests/consumer/deb_contents.sh PACKAGE.deb    (libtarnwick1, libtarnwick-dev or tarnwick)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
# shellcheck source=common.sh
. "$source/tests/consumer/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-deb-contents-XXXXXX")
trap 'rm -rf "$work"' EXIT

package=$(dpkg-deb -f "$deb" Package)
architecture=$(dpkg-deb -f "$deb" Architecture)
echo "== $package ($architecture): its files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/packaged.txt"
# The list is written for amd64; another architecture has its own
# multiarch folder.
multiarch=$(dpkg-architecture -a "$architecture" -q DEB_HOST_MULTIARCH 2>/dev/null)
# The web page is there only when the web build was (.ci/packages requires
# it of the native package when it was).
not_packaged='^$'
grep -q '^usr/share/tarnwick/web/' "$work/packaged.txt" || not_packaged='^share/tarnwick/web/'
{
    doc_block docs/install.md installed-files | awk -v package="$package" '$2 == package { print $1 }' |
        grep -v "$not_packaged" | sed "s|^|usr/|; s|/x86_64-linux-gnu/|/$multiarch/|"
    printf 'usr/share/doc/%s/copyright\nusr/share/doc/%s/changelog.gz\n' "$package" "$package"
    # The native host is linked statically, and lintian is told why.
    if [ "$package" = tarnwick ] && [ "$architecture" = "$(dpkg --print-architecture)" ]; then
        echo usr/share/lintian/overrides/tarnwick
    fi
} | sort >"$work/expected.txt"
diff -u --label expected --label "$(basename "$deb")" "$work/expected.txt" "$work/packaged.txt" ||
    fail "$package does not hold exactly its installed files"
fields="Package Version Architecture Section Description Maintainer"
# The statically linked native host needs no other package.
if [ "$package" != tarnwick ] || [ "$architecture" != "$(dpkg --print-architecture)" ]; then
    fields="$fields Depends"
fi
for field in $fields; do
    dpkg-deb -f "$deb" "$field" | grep . >/dev/null || fail "$package has no $field"
done
if dpkg-deb -f "$deb" Homepage | grep . >/dev/null; then
    fail "$package names a Homepage: $(dpkg-deb -f "$deb" Homepage)"
fi
grep -q '^License: MIT$' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$package/copyright") ||
    fail "the copyright file of $package does not name the MIT licence"

echo "== lintian $package"
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian.txt" || true
if grep -q '^[EW]:' "$work/lintian.txt"; then
    fail "lintian reports errors or warnings in $package"
fi
