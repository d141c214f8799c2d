#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CTest's emulator for the Windows build: runs one program under Wine.
#
# usage: wine_with_retry.sh WINE PROGRAM [ARGUMENT...]
#
# Wine now and then ends a program before it has run at all: the run prints
# nothing on either stream and exits with a failure status. Every program of
# this build that fails says so (GoogleTest its summary, the host its error),
# and only a success may be silent (the host writing a chart file), so a
# failed run that prints nothing is started again, up to two more times, with
# the same standard input. Each such run is noted in the file that
# TARNWICK_WINE_RETRY_LOG names, for CI to show; a program that really does
# fail without a word still fails after its third run.
set -uo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A terminal stays attached (an interactive run); anything else is kept for
# the next attempt. A closed standard input reads as an empty one.
if [ -t 0 ]; then
    exec "$@"
fi
cat >"$work/in" 2>/dev/null || true

attempt=1
while :; do
    started=$(date +%s.%N)
    "$@" <"$work/in" >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$work/out" ] || [ -s "$work/err" ] || [ "$attempt" -ge 3 ]; then
        break
    fi
    if [ -n "${TARNWICK_WINE_RETRY_LOG:-}" ]; then
        printf '%s: run %d of "%s" printed nothing and exited %d after %.3f s; run again\n' \
            "$(date -u +%FT%TZ)" "$attempt" "$*" "$status" \
            "$(awk -v from="$started" -v to="$(date +%s.%N)" 'BEGIN { print to - from }')" >>"$TARNWICK_WINE_RETRY_LOG"
    fi
    attempt=$((attempt + 1))
done

cat "$work/out"
cat "$work/err" >&2
exit "$status"
