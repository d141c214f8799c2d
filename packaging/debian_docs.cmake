# SPDX-License-Identifier: MIT
# Run by CPack after staging the installed files: adds each Debian package's
# copyright file and changelog.gz to its documentation folder, and the
# lintian override for the host when it is statically linked. Each package
# has its own staging folder, named after its component.
function(tarnwick_debian_docs stage package)
    set(doc_dir "${stage}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${package}")
    file(MAKE_DIRECTORY ${doc_dir})
    file(COPY_FILE ${CPACK_TARNWICK_DEBIAN_DIR}/copyright ${doc_dir}/copyright)
    configure_file(${CPACK_TARNWICK_DEBIAN_DIR}/changelog.in ${doc_dir}/changelog @ONLY)
    execute_process(COMMAND gzip -9 -n -f ${doc_dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(component IN LISTS CPACK_TARNWICK_COMPONENTS)
    string(TOUPPER ${component} upper)
    set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}")
    if(NOT IS_DIRECTORY "${stage}")
        message(FATAL_ERROR "no staging folder ${stage} for the component ${component}")
    endif()
    tarnwick_debian_docs("${stage}" ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
endforeach()

# The licence is in each package's copyright file.
file(REMOVE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/host${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/tarnwick/LICENSE")

if(CPACK_TARNWICK_STATIC_HOST)
    set(overrides_dir "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/host${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
    file(MAKE_DIRECTORY ${overrides_dir})
    file(COPY_FILE ${CPACK_TARNWICK_DEBIAN_DIR}/lintian-overrides ${overrides_dir}/tarnwick)
endif()
