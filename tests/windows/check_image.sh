#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks Tarnwick.dll and the host program as objdump and windres read them:
# Veldorant is export number 1 and the only export, the resources are there,
# and neither file needs a DLL beyond those of Windows itself.
# usage: check_image.sh OBJDUMP WINDRES DLL EXE
set -uo pipefail
objdump=$1 windres=$2 dll=$3 exe=$4
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

headers=$("$objdump" -p "$dll") || { echo "objdump cannot read $dll"; exit 1; }

exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | sed '1d;/^$/d')
[ "$(sed 's/^[[:space:]]*//' <<<"$exports")" = "[   0] Veldorant" ] ||
    fail "the name table must hold Veldorant alone, holds: $exports"
grep -q '^Ordinal Base[[:space:]]*1$' <<<"$headers" || fail "ordinal base is not 1"
addresses=$(sed -n '/^Export Address Table -- Ordinal Base/,/^$/p' <<<"$headers" | grep -c 'Export RVA')
[ "$addresses" = 1 ] || fail "$addresses entries in the export address table, expected 1"
grep -q '\[   0\] +base\[   1\] .* Export RVA' <<<"$headers" || fail "Veldorant's entry is not ordinal 1"

for image in "$dll" "$exe"; do
    needed=$("$objdump" -p "$image" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -f | tr '\n' ' ')
    [ "$needed" = "KERNEL32.dll msvcrt.dll " ] ||
        fail "$(basename "$image") imports $needed(expected KERNEL32.dll and msvcrt.dll only)"
done

resources=$("$windres" -i "$dll" -O rc) || { echo "windres cannot read $dll"; exit 1; }
expected_lines=(
    ' FILEVERSION 1, 0, 0, 1'
    ' PRODUCTVERSION 1, 0, 0, 1'
    '      VALUE "FileDescription", "Tarnwick DLL"'
    '      VALUE "FileVersion", "1.0.0.1"'
    '      VALUE "InternalName", "Tarnwick"'
    '      VALUE "OriginalFilename", "Tarnwick.DLL"'
    '      VALUE "ProductName", "Tarnwick Dynamic Link Library"'
    '      VALUE "ProductVersion", "1.0.0.1"'
    '  101, "Windows sockets initialization failed."'
    '1 "TYPELIB"'
)
for line in "${expected_lines[@]}"; do
    grep -qxF -- "$line" <<<"$resources" || fail "resource line missing: $line"
done
# The type library begins with its signature "MSFT" (0x5446534d).
sed -n '/^1 "TYPELIB"$/,/^END$/p' <<<"$resources" | grep -q '0x5446534dL' ||
    fail "resource 1 TYPELIB is no type library"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "Tarnwick.dll: Veldorant is export 1 and the only one; version, string 101 and type library present"
