# What `cmake --install` puts under the prefix (components "runtime" and
# "development"); the README lists the files: the shared library and its
# one header, and the C++ API's static library and headers. The internal
# headers under src/ stay in the build tree.
include(CMakePackageConfigHelpers)

set(TARNWICK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tarnwick)

install(TARGETS tarnwick EXPORT tarnwickTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
            NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(TARGETS tarnwick_host
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES ${PROJECT_SOURCE_DIR}/include/tarnwick/veldorant.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarnwick COMPONENT development)

if(WIN32)
    # For the MSVC linker: an import library made from the module-definition
    # file, beside the file itself and MinGW's own import library. LLVM's
    # dlltool writes the short import format of Microsoft's own tools;
    # binutils' is the fallback.
    find_program(TARNWICK_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool x86_64-w64-mingw32-dlltool REQUIRED)
    set(tarnwick_def ${PROJECT_SOURCE_DIR}/src/platform/windows/tarnwick.def)
    set(tarnwick_msvc_import ${PROJECT_BINARY_DIR}/Tarnwick.lib)
    add_custom_command(OUTPUT ${tarnwick_msvc_import}
        COMMAND ${TARNWICK_DLLTOOL} -m i386:x86-64 -d ${tarnwick_def} -D Tarnwick.dll
                -l ${tarnwick_msvc_import}
        DEPENDS ${tarnwick_def}
        COMMENT "Building the import library Tarnwick.lib from tarnwick.def"
        VERBATIM)
    add_custom_target(tarnwick_msvc_import_library ALL DEPENDS ${tarnwick_msvc_import})
    install(FILES ${tarnwick_msvc_import} ${tarnwick_def}
        DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION . COMPONENT runtime)
    return()
endif()

# The C++ API: its static library in the same CMake package, its headers
# (every one of include/tarnwick/) and its pkg-config file.
install(TARGETS tarnwick_spectrum EXPORT tarnwickTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tarnwick
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development
    FILES_MATCHING PATTERN "*.h" PATTERN "veldorant.h" EXCLUDE)

# The CMake package: relocatable, since every path in it is relative to the
# file that find_package loads.
install(EXPORT tarnwickTargets NAMESPACE tarnwick::
    DESTINATION ${TARNWICK_CMAKE_DIR} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/tarnwickConfig.cmake.in
    ${PROJECT_BINARY_DIR}/package/tarnwickConfig.cmake
    INSTALL_DESTINATION ${TARNWICK_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/tarnwickConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/tarnwickConfig.cmake
              ${PROJECT_BINARY_DIR}/package/tarnwickConfigVersion.cmake
    DESTINATION ${TARNWICK_CMAKE_DIR} COMPONENT development)

# pkg-config: paths relative to the .pc file's own place, so that a moved
# prefix still works.
file(RELATIVE_PATH tarnwick_pc_to_prefix
    /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" tarnwick_pc_to_prefix "${tarnwick_pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnwick.pc.in ${PROJECT_BINARY_DIR}/package/tarnwick.pc @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnwick-spectrum.pc.in ${PROJECT_BINARY_DIR}/package/tarnwick-spectrum.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/tarnwick.pc ${PROJECT_BINARY_DIR}/package/tarnwick-spectrum.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

# The manual page, compressed as manual pages are installed.
find_program(TARNWICK_GZIP gzip REQUIRED)
set(tarnwick_man_page ${PROJECT_BINARY_DIR}/package/tarnwick.1.gz)
add_custom_command(OUTPUT ${tarnwick_man_page}
    COMMAND ${TARNWICK_GZIP} -9 -n -c ${TARNWICK_MAN_PAGE} > ${tarnwick_man_page}
    DEPENDS ${TARNWICK_MAN_PAGE}
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(tarnwick_man_page ALL DEPENDS ${tarnwick_man_page})
install(FILES ${tarnwick_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

install(FILES ${PROJECT_SOURCE_DIR}/docs/tarnwick.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tarnwick
    COMPONENT runtime)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/BENCHMARKS.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)

# The web page, as the web preset builds it (build/web/site), when named:
# the Debian package carries it in /usr/share/tarnwick/web.
set(TARNWICK_WEB_SITE_DIR "" CACHE PATH "A built web site (build/web/site) to install in share/tarnwick/web")
if(TARNWICK_WEB_SITE_DIR)
    install(DIRECTORY ${TARNWICK_WEB_SITE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwick/web
        COMPONENT runtime)
endif()
