# SPDX-License-Identifier: MIT
# Cross-build for ARMv5TE Linux with the soft-float ABI (Debian's
# g++-arm-linux-gnueabi): every double operation is a call into libgcc's
# software floating point. Binaries run here under qemu-arm.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(TARNWICK_ARM_TRIPLET arm-linux-gnueabi)
set(TARNWICK_ARM_SYSROOT /usr/${TARNWICK_ARM_TRIPLET})
find_program(CMAKE_C_COMPILER NAMES ${TARNWICK_ARM_TRIPLET}-gcc-12 ${TARNWICK_ARM_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${TARNWICK_ARM_TRIPLET}-g++-12 ${TARNWICK_ARM_TRIPLET}-g++ REQUIRED)

set(CMAKE_FIND_ROOT_PATH ${TARNWICK_ARM_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_C_FLAGS_INIT "-march=armv5te -mfloat-abi=soft")
set(CMAKE_CXX_FLAGS_INIT "-march=armv5te -mfloat-abi=soft")

# The emulated processor is an ARMv5TE without a floating-point unit, so a
# hardware floating-point instruction anywhere, in our code or in the
# libraries, stops the program with SIGILL instead of passing unnoticed.
find_program(TARNWICK_QEMU_ARM NAMES qemu-arm qemu-arm-static)
if(TARNWICK_QEMU_ARM)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNWICK_QEMU_ARM} -L ${TARNWICK_ARM_SYSROOT} -cpu pxa255)
endif()
