# SPDX-License-Identifier: MIT
# The version as the sources see it, generated from project(VERSION): the
# host's --version and the DLL's version resource include it.
set(TARNWICK_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
set(TARNWICK_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnwick_version.h.in
               ${TARNWICK_GENERATED_DIR}/tarnwick_version.h @ONLY)
# The manual page's footer names the same version.
set(TARNWICK_MAN_PAGE ${TARNWICK_GENERATED_DIR}/tarnwick.1)
configure_file(${PROJECT_SOURCE_DIR}/docs/tarnwick.1 ${TARNWICK_MAN_PAGE} @ONLY)
