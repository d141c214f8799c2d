# SPDX-License-Identifier: MIT
# Cross-build for 64-bit Windows with Debian's MinGW-w64 compilers
# (g++-mingw-w64-x86-64, mingw-w64-tools); binaries run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNWICK_MINGW_TRIPLET x86_64-w64-mingw32)
# The POSIX thread model: the win32 one of GCC 12 has no std::thread or
# std::mutex.
find_program(CMAKE_C_COMPILER NAMES ${TARNWICK_MINGW_TRIPLET}-gcc-posix ${TARNWICK_MINGW_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${TARNWICK_MINGW_TRIPLET}-g++-posix ${TARNWICK_MINGW_TRIPLET}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${TARNWICK_MINGW_TRIPLET}-windres REQUIRED)
find_program(TARNWICK_WIDL NAMES ${TARNWICK_MINGW_TRIPLET}-widl widl REQUIRED)
find_program(TARNWICK_OBJDUMP NAMES ${TARNWICK_MINGW_TRIPLET}-objdump REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${TARNWICK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# msvcrt's own printf writes three-digit exponents ("1.000e+003"); MinGW's
# C99 stdio prints what glibc prints. It also serves snprintf, fprintf and
# the scanf family, so reads and writes follow the same rules.
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")

# libgcc, libstdc++ and winpthread linked in: the DLL and the programs need
# no DLL beyond those of Windows itself.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

find_program(TARNWICK_WINE NAMES wine64 wine)
if(TARNWICK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNWICK_WINE})
endif()
