# SPDX-License-Identifier: MIT
# Writes a C source that holds the bytes of files as arrays, so that the
# floor program needs no input of its own.
#   cmake -DOUTPUT=out.c -DNAMES="a;b" -DFILES="fa;fb" -P embed.cmake
set(source "/* Generated from the expected output texts. */\n#include <stddef.h>\n")
foreach(name file IN ZIP_LISTS NAMES FILES)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND source "const unsigned char ${name}[] = {${bytes}};\n")
    string(APPEND source "const size_t ${name}_size = ${size};\n")
endforeach()
file(WRITE "${OUTPUT}" "${source}")
