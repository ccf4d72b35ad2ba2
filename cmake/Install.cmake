# Installing (cmake --install, any prefix, DESTDIR honoured): the programs into
# bin/, the shipped files into the data folder <prefix>/share/vq-rk8, and the
# desktop's files: the menu entry, the icon (SVG and PNG sizes, hicolor), the
# .rdt data file type, the AppStream metainfo, the man page, and the copyright
# statement and changelog. The driver installer's own rules are in driversetup/.
include(GNUInstallDirs)
set(VQ_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vq-rk8)

# The program knows it is installed by finding its data folder at this path
# relative to the folder of its executable (../share/vq-rk8): true for any
# prefix, and never in a build tree.
file(RELATIVE_PATH VQ_INSTALLED_DATA_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vq-rk8)
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/platform/program_folder.cpp PROPERTIES
  COMPILE_DEFINITIONS "VQ_INSTALLED_DATA_FOLDER=\"${VQ_INSTALLED_DATA_FOLDER}\"")

if(NOT VQ_BUILD_GUI)
  return()
endif()

set(VQ_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(VQ_APP_ID org.vqrk8.VQ_RK8)

install(TARGETS VQ_RK8 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VQ_LANGUAGE_OUTPUTS} DESTINATION ${VQ_DATA_INSTALL_DIR}/language)
install(FILES ${VQ_PROGRAM_FOLDER}/CountryData.ini DESTINATION ${VQ_DATA_INSTALL_DIR})

install(FILES ${VQ_PACKAGING}/${VQ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VQ_PACKAGING}/${VQ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VQ_PACKAGING}/${VQ_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${VQ_APP_ID}.xml)

# The icon is drawn once, as SVG; the PNG sizes are rendered from it.
install(FILES ${VQ_PACKAGING}/${VQ_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(VQ_RSVG_CONVERT rsvg-convert REQUIRED)
set(VQ_ICON_OUTPUTS)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${VQ_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${VQ_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${VQ_PACKAGING}/${VQ_APP_ID}.svg
    DEPENDS ${VQ_PACKAGING}/${VQ_APP_ID}.svg
    COMMENT "Icon ${size}x${size}")
  list(APPEND VQ_ICON_OUTPUTS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(VQ_MAN_PAGE ${CMAKE_BINARY_DIR}/man/VQ_RK8.1.gz)
add_custom_command(OUTPUT ${VQ_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND gzip -9n -c ${VQ_PACKAGING}/VQ_RK8.1 > ${VQ_MAN_PAGE}
  DEPENDS ${VQ_PACKAGING}/VQ_RK8.1
  COMMENT "Man page VQ_RK8.1")
install(FILES ${VQ_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's documents: the copyright statement and the changelog, as a
# native Debian package keeps them (share/doc/vq-rk8, the changelog gzipped
# without a name or time stamp, so a rebuild gives the same bytes).
set(VQ_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${VQ_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9n -c ${VQ_PACKAGING}/changelog > ${VQ_CHANGELOG}
  DEPENDS ${VQ_PACKAGING}/changelog
  COMMENT "Changelog")
install(FILES ${VQ_CHANGELOG} ${VQ_PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vq-rk8)
add_custom_target(vq_install_files ALL DEPENDS ${VQ_ICON_OUTPUTS} ${VQ_MAN_PAGE} ${VQ_CHANGELOG})

# Everything the install rules take from the build, and nothing else: what
# scripts/run.sh builds, so that cmake --install and cpack work after it.
add_custom_target(vq_installable)
add_dependencies(vq_installable VQ_RK8 vq_language_files vq_install_files YP_ComDriverSetup yp_man_page)
