# The version as the sources see it, generated from project(VERSION): the
# host's --version and the DLL's version resource include it.
set(TARNWICK_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
set(TARNWICK_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnwick_version.h.in
               ${TARNWICK_GENERATED_DIR}/tarnwick_version.h @ONLY)
