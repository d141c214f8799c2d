# SPDX-License-Identifier: MIT
# Packages, `cmake --build <tree> --target package`: from a Linux build the
# Debian packages as Debian splits a library (amd64 natively, armel from the
# arm preset), each made of the install component of the same name:
#   libtarnwick1      component library: the shared library
#   libtarnwick-dev   component development: headers, the C++ API's static
#                     library, the CMake and pkg-config files, the .so link
#   tarnwick          component host: the host, its manual page and
#                     completions, the documents, the web page when built
#   python3-tarnwick  component python: the module (with the Python module)
# and from the mingw preset tarnwick-<version>-win64.zip, all of it in one.
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The tarnwick developers")
set(CPACK_PACKAGE_CONTACT "The tarnwick developers <tarnwick@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each Debian package's description begins with its own summary line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME tarnwick-${PROJECT_VERSION}-win64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_ALL library development host)
    set(tarnwick_about
"A constant catalogue of ten spectrum regions, from radio waves to terahertz
radiation, with their frequencies, wavelengths, photon energies, sources,
properties, applications and penetration.")

    set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libtarnwick1)
    set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
    set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
"reference guide to the electromagnetic spectrum - shared library
${tarnwick_about}
.
This package holds the shared library libtarnwick, whose one function
Veldorant writes a region's plain-text report.")

    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtarnwick-dev)
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
    set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
"reference guide to the electromagnetic spectrum - development files
${tarnwick_about}
.
This package holds the C header of libtarnwick and the C++ API, a static
library of C++20 (the regions, values and their answers, conversions, the
catalogue as CSV and JSON, reports and the chart), with their CMake
package (tarnwick::tarnwick, tarnwick::spectrum) and pkg-config files.")
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libtarnwick1 (= ${PROJECT_VERSION})")

    set(CPACK_DEBIAN_HOST_PACKAGE_NAME tarnwick)
    set(CPACK_DEBIAN_HOST_PACKAGE_SECTION science)
    set(CPACK_COMPONENT_HOST_DESCRIPTION
"reference guide to the electromagnetic spectrum
${tarnwick_about}
.
The command tarnwick answers a value typed in any unit, writes a region's
report, draws the spectrum in the terminal or as SVG, and shows the
overview, region pages, a unit converter, range searches and a comparison.
With the documentation and, when it was built, the web page in
/usr/share/tarnwick/web.")

    if(CMAKE_CROSSCOMPILING)
        # dpkg-shlibdeps cannot read a foreign architecture's libraries here:
        # what the cross-built library and host need is written out. These
        # are the versions Debian 12 ships, the oldest the cross compilers
        # target.
        if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
            set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armel)
        endif()
        set(tarnwick_cross_depends "libc6 (>= 2.36), libgcc-s1 (>= 3.5), libstdc++6 (>= 12)")
        set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "${tarnwick_cross_depends}")
        set(CPACK_DEBIAN_HOST_PACKAGE_DEPENDS "${tarnwick_cross_depends}")
    else()
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
    # The shared library's shlibs entry and the ldconfig trigger, instead of
    # the maintainer scripts that CPack writes to call ldconfig.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/shlibs.in
                   ${PROJECT_BINARY_DIR}/package/debian/shlibs @ONLY)
    set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA
        ${PROJECT_BINARY_DIR}/package/debian/shlibs ${PROJECT_SOURCE_DIR}/packaging/debian/triggers)

    if(TARNWICK_BUILD_PYTHON)
        # python3-tarnwick: component python, the module in the
        # distribution's directory. The module's own cmake --install
        # component, python_site, goes in no package.
        list(APPEND CPACK_COMPONENTS_ALL python)
        set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tarnwick)
        set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
        set(CPACK_COMPONENT_PYTHON_DESCRIPTION
"reference guide to the electromagnetic spectrum - Python 3 module
The Python 3 module tarnwick gives the ten spectrum regions of the tarnwick
catalogue, values typed with their unit and their answers, conversions
between frequency, wavelength and photon energy on numpy arrays, the
regions holding each value, the chart as SVG or text and the region
reports, from the same library as the command tarnwick.")
        # The ABI: extensions built for one minor version of Python 3.
        math(EXPR tarnwick_python_next_minor "${Python3_VERSION_MINOR} + 1")
        set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
            "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${tarnwick_python_next_minor}), python3-numpy")
    endif()
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # The copyright file, the compressed changelog and the lintian override
    # that a Debian package carries, added to the staged files only.
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian_docs.cmake)
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian_scripts.cmake)
endif()

# Values the scripts above read when CPack runs.
set(CPACK_TARNWICK_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(CPACK_TARNWICK_VERSION ${PROJECT_VERSION})
set(CPACK_TARNWICK_COMPONENTS ${CPACK_COMPONENTS_ALL})
get_target_property(tarnwick_host_link_options tarnwick_host LINK_OPTIONS)
if("-static" IN_LIST tarnwick_host_link_options)
    set(CPACK_TARNWICK_STATIC_HOST ON)
endif()
include(CPack)
