#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# README.md's promise to a new user: every command block of it (```sh) runs
# as written, one after the other in the order shown, on a fresh clone of
# the tree (its last commit) with nothing else prepared, and each succeeds.
# HOME is an empty folder of its own, so that nothing of the caller's is
# used or changed. Checks afterwards what the first block promises: the
# report on Visible Light beside the clone's top folder.
#
# usage: tests/consumer/readme.sh [SOURCE_TREE]     (default: this tree)
set -euo pipefail
source=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-readme-XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet "$source" "$work/clone"
mkdir "$work/home"

# Each block into a file of its own, numbered in the README's order.
awk -v dir="$work" '
    /^```sh$/ { count++; inside = 1; file = sprintf("%s/block-%02d.sh", dir, count); next }
    inside && /^```$/ { inside = 0; close(file); next }
    inside { print > file }' "$work/clone/README.md"
blocks=("$work"/block-*.sh)
[ -e "${blocks[0]}" ] || fail "README.md has no command block"

for block in "${blocks[@]}"; do
    echo "== README.md, block $(basename "$block" .sh | sed 's/block-0*//'):"
    sed 's/^/   /' "$block"
    (cd "$work/clone" && env HOME="$work/home" bash -euo pipefail "$block" >"$block.out" 2>&1) ||
        { tail -n 40 "$block.out"; fail "the command block above of README.md failed on a fresh clone"; }
done
same_bytes "$golden/region_report_3.txt" "$work/clone/Visible_Light.txt"
echo "== every command block of README.md ran"
