# SPDX-License-Identifier: MIT
# Two builds of one commit give the same bytes, whatever folders they were
# built in and whenever: the source and build folders are mapped out of the
# debug information and __FILE__, the Windows images carry no link time, and
# widl's type library records SOURCE_DATE_EPOCH (0 when it is unset) as its
# creation time. The packages take their file times from SOURCE_DATE_EPOCH
# when CPack runs (packaging/cpack.cmake).
#
# -ffile-prefix-map would also map the paths of gcov's profiles, which the
# coverage report needs as they are: the debug and macro maps are taken alone.
# GCC applies the last map that matches, so the build folder's comes second
# (it is often inside the source folder).
add_compile_options(
    -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}=.
    -fdebug-prefix-map=${PROJECT_BINARY_DIR}=build
    -fmacro-prefix-map=${PROJECT_BINARY_DIR}=build)
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TARNWICK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(TARNWICK_SOURCE_DATE_EPOCH 0)
endif()
