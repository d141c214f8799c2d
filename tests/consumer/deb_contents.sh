#!/usr/bin/env bash
# A Debian package's contents, of any architecture: its file list (dpkg-deb
# -c) is the list of installed files in docs/install.md under /usr with the package's
# own documents (and, for the statically linked native host, its lintian
# override), its control fields are there, and lintian finds no error
# (its warnings are shown).
#
# usage: tests/consumer/deb_contents.sh PACKAGE.deb
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
# shellcheck source=common.sh
. "$source/tests/consumer/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-deb-contents-XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== the package's files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/packaged.txt"
# The web page is installed only when the build was given one
# (TARNWICK_WEB_SITE_DIR); .ci/packages requires it of the native package.
not_packaged='^$'
grep -q '^usr/share/tarnwick/web/' "$work/packaged.txt" || not_packaged='^share/tarnwick/web/'
{
    doc_block docs/install.md installed-files | sed 's/[[:space:]].*//' | grep -v "$not_packaged" | sed 's|^|usr/|'
    printf '%s\n' usr/share/doc/tarnwick/copyright usr/share/doc/tarnwick/changelog.gz
    # The native host is linked statically, and lintian is told why.
    if [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ]; then
        echo usr/share/lintian/overrides/tarnwick
    fi
} | sort >"$work/expected.txt"
diff -u --label expected --label "$(basename "$deb")" "$work/expected.txt" "$work/packaged.txt" ||
    fail "the package does not hold exactly the installed files"
for field in Package Version Architecture Depends Section Description; do
    dpkg-deb -f "$deb" "$field" | grep -q . || fail "the package has no $field"
done

echo "== lintian"
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian.txt" || true
if grep -q '^E:' "$work/lintian.txt"; then
    fail "lintian reports errors"
fi
