# Debian packages from the installed tree (scripts/package runs CPack on a build folder):
# kivdezud-batch, the batch command with the data every conversion needs, for nodes without a
# display; kivdezud, the window with its desktop integration, which needs the first. The
# dependencies come from the binaries through dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivdezud)
set(CPACK_PACKAGE_VENDOR "Kiv Dezud Oriduzaze")
set(CPACK_PACKAGE_CONTACT "Kiv Dezud Oriduzaze developers <kivdezud@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL batch window)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_BATCH_PACKAGE_NAME kivdezud-batch)
set(CPACK_COMPONENT_BATCH_DESCRIPTION
    "batch video and audio converter, command line\n\
kivdezud-batch converts video and audio files into one of seventeen formats\n\
with the FFmpeg libraries, several at once, without a window or a display.\n\
It reports every file as a JSON line, so a batch can be spread over many\n\
machines with GNU Parallel or a Slurm job array.")
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME kivdezud)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "kivdezud-batch (= ${PROJECT_VERSION}-1)")
set(CPACK_COMPONENT_WINDOW_DESCRIPTION
    "batch video and audio converter\n\
Kiv Dezud Oriduzaze collects video and audio files into a job list, previews\n\
and trims them, and converts the whole list into one of seventeen output\n\
formats with the FFmpeg libraries.")

# What Debian asks of every package: its copyright and changelog in its own documentation folder,
# and its manual page compressed. Only the packages get these (a plain install keeps
# share/doc/kivdezud/COPYING and the plain manual pages).
set(KDO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(KDO_DEB_CHANGELOG ${KDO_PACKAGING_OUT}/changelog.Debian.gz)
set(KDO_DEB_COMPRESSED)
foreach(source_gz packaging/changelog:changelog.Debian.gz data/desktop/kivdezud.1:kivdezud.1.gz
        data/desktop/kivdezud-batch.1:kivdezud-batch.1.gz)
  string(REPLACE ":" ";" pair ${source_gz})
  list(GET pair 0 source)
  list(GET pair 1 gz)
  add_custom_command(OUTPUT ${KDO_PACKAGING_OUT}/${gz}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KDO_PACKAGING_OUT}
      COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/${source} ${KDO_PACKAGING_OUT}/${gz}
      DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND KDO_DEB_COMPRESSED ${KDO_PACKAGING_OUT}/${gz})
endforeach()
add_custom_target(kdo_deb_files ALL DEPENDS ${KDO_DEB_COMPRESSED})
foreach(component_package batch:kivdezud-batch window:kivdezud)
  string(REPLACE ":" ";" pair ${component_package})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${KDO_DEB_CHANGELOG} DESTINATION share/doc/${package}
      COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()
install(FILES ${KDO_PACKAGING_OUT}/kivdezud-batch.1.gz DESTINATION share/man/man1 COMPONENT batch EXCLUDE_FROM_ALL)
install(FILES ${KDO_PACKAGING_OUT}/kivdezud.1.gz DESTINATION share/man/man1 COMPONENT window EXCLUDE_FROM_ALL)

include(CPack)
