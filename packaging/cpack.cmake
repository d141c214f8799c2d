# Packages: tarnwick_<version>_<arch>.deb from a Linux build (amd64 natively,
# armel from the arm preset) and tarnwick-<version>-win64.zip from the mingw
# preset. `cmake --build <tree> --target package` makes them.
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The tarnwick developers")
set(CPACK_PACKAGE_CONTACT "The tarnwick developers <tarnwick@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference guide to the electromagnetic spectrum")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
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
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A constant catalogue of ten spectrum regions, from radio waves to terahertz
radiation, with their frequencies, wavelengths, photon energies, sources,
properties, applications and penetration. The command tarnwick writes a
plain-text report on a region and shows the overview, region pages, a unit
converter, range searches, a comparison and a full export.
.
The package also holds the shared library libtarnwick, whose one function
Veldorant writes a region's report, with its C header, CMake package and
pkg-config file.")
    if(CMAKE_CROSSCOMPILING)
        # dpkg-shlibdeps cannot read a foreign architecture's libraries here:
        # what the cross-built library and host need is written out. These
        # are the versions Debian 12 ships, the oldest the cross compilers
        # target.
        if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
            set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armel)
        endif()
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36), libgcc-s1 (>= 3.5), libstdc++6 (>= 12)")
    else()
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
    # The shared library's shlibs entry and the ldconfig trigger, instead of
    # the maintainer scripts that CPack writes to call ldconfig.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/shlibs.in
                   ${PROJECT_BINARY_DIR}/package/debian/shlibs @ONLY)
    set(tarnwick_control_extra
        ${PROJECT_BINARY_DIR}/package/debian/shlibs ${PROJECT_SOURCE_DIR}/packaging/debian/triggers)
    if(TARNWICK_BUILD_PYTHON)
        # Two packages from one run: tarnwick (components runtime and
        # development) and python3-tarnwick (component python, the module in
        # the distribution's directory). The module's own cmake --install
        # component, python_site, goes in neither.
        set(CPACK_DEB_COMPONENT_INSTALL ON)
        set(CPACK_COMPONENTS_ALL runtime development python)
        set(CPACK_COMPONENT_RUNTIME_GROUP tarnwick)
        set(CPACK_COMPONENT_DEVELOPMENT_GROUP tarnwick)
        set(CPACK_COMPONENT_PYTHON_GROUP python)
        set(CPACK_DEBIAN_TARNWICK_PACKAGE_NAME tarnwick)
        set(CPACK_DEBIAN_TARNWICK_PACKAGE_CONTROL_EXTRA ${tarnwick_control_extra})
        set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tarnwick)
        set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
        set(CPACK_DEBIAN_PYTHON_DESCRIPTION
"The Python 3 module tarnwick gives the ten spectrum regions of the tarnwick
catalogue, values typed with their unit and their answers, conversions
between frequency, wavelength and photon energy on numpy arrays, the
regions holding each value, the chart as SVG or text and the region
reports, from the same library as the command tarnwick.")
        # The ABI: extensions built for one minor version of Python 3.
        math(EXPR tarnwick_python_next_minor "${Python3_VERSION_MINOR} + 1")
        set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
            "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${tarnwick_python_next_minor}), python3-numpy")
        set(CPACK_TARNWICK_PYTHON_PACKAGE python3-tarnwick)
    else()
        set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${tarnwick_control_extra})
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
get_target_property(tarnwick_host_link_options tarnwick_host LINK_OPTIONS)
if("-static" IN_LIST tarnwick_host_link_options)
    set(CPACK_TARNWICK_STATIC_HOST ON)
endif()
include(CPack)
