# Run by CPack after staging the installed files: adds the Debian package's
# copyright file and changelog.gz to the documentation folder, and the
# lintian override for the host when it is statically linked.
set(tarnwick_doc_dir "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/tarnwick")
if(NOT EXISTS "${tarnwick_doc_dir}/README.md")
    message(FATAL_ERROR "no staged documentation folder ${tarnwick_doc_dir}")
endif()
file(COPY_FILE ${CPACK_TARNWICK_DEBIAN_DIR}/copyright ${tarnwick_doc_dir}/copyright)
configure_file(${CPACK_TARNWICK_DEBIAN_DIR}/changelog.in ${tarnwick_doc_dir}/changelog @ONLY)
execute_process(COMMAND gzip -9 -n -f ${tarnwick_doc_dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
if(CPACK_TARNWICK_STATIC_HOST)
    set(tarnwick_overrides_dir "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
    file(MAKE_DIRECTORY ${tarnwick_overrides_dir})
    file(COPY_FILE ${CPACK_TARNWICK_DEBIAN_DIR}/lintian-overrides ${tarnwick_overrides_dir}/tarnwick)
endif()
