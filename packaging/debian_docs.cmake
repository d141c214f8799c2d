# Run by CPack after staging the installed files: adds the Debian package's
# copyright file and changelog.Debian.gz to the documentation folder.
file(GLOB_RECURSE tarnwick_staged_readme "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/doc/tarnwick/README.md")
if(NOT tarnwick_staged_readme)
    message(FATAL_ERROR "no staged documentation folder under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
list(GET tarnwick_staged_readme 0 tarnwick_readme)
get_filename_component(tarnwick_doc_dir ${tarnwick_readme} DIRECTORY)
file(COPY_FILE ${CPACK_TARNWICK_DEBIAN_DIR}/copyright ${tarnwick_doc_dir}/copyright)
configure_file(${CPACK_TARNWICK_DEBIAN_DIR}/changelog.in ${tarnwick_doc_dir}/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9 -n -f ${tarnwick_doc_dir}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
