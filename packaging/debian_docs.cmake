# Run by CPack after staging the installed files: adds each Debian package's
# copyright file and changelog.gz to its documentation folder, and the
# lintian override for the host when it is statically linked. With the
# Python module, each package has its own staging folder, named after its
# component group.
function(tarnwick_debian_docs stage package)
    set(doc_dir "${stage}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${package}")
    file(MAKE_DIRECTORY ${doc_dir})
    file(COPY_FILE ${CPACK_TARNWICK_DEBIAN_DIR}/copyright ${doc_dir}/copyright)
    configure_file(${CPACK_TARNWICK_DEBIAN_DIR}/changelog.in ${doc_dir}/changelog @ONLY)
    execute_process(COMMAND gzip -9 -n -f ${doc_dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(tarnwick_stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(CPACK_TARNWICK_PYTHON_PACKAGE)
    set(tarnwick_stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/tarnwick")
    tarnwick_debian_docs("${CPACK_TEMPORARY_INSTALL_DIRECTORY}/python" ${CPACK_TARNWICK_PYTHON_PACKAGE})
endif()
if(NOT EXISTS "${tarnwick_stage}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/tarnwick/README.md")
    message(FATAL_ERROR "no staged documentation folder ${tarnwick_stage}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/tarnwick")
endif()
tarnwick_debian_docs("${tarnwick_stage}" tarnwick)
if(CPACK_TARNWICK_STATIC_HOST)
    set(tarnwick_overrides_dir "${tarnwick_stage}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
    file(MAKE_DIRECTORY ${tarnwick_overrides_dir})
    file(COPY_FILE ${CPACK_TARNWICK_DEBIAN_DIR}/lintian-overrides ${tarnwick_overrides_dir}/tarnwick)
endif()
