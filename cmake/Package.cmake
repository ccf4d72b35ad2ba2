# The Debian package (cpack -G DEB, from the build folder): what cmake --install
# installs under /usr, with its dependencies found from the binaries by
# dpkg-shlibdeps. The version is the program's own (program_version.h), written
# as the About box shows it: 1.01.
file(STRINGS ${CMAKE_SOURCE_DIR}/app/mainwindow/program_version.h VQ_VERSION_LINES
     REGEX "kVersion(Major|Minor|Revision) = [0-9]+")
foreach(part Major Minor Revision)
  string(REGEX MATCH "kVersion${part} = ([0-9]+)" _ "${VQ_VERSION_LINES}")
  set(VQ_VERSION_${part} ${CMAKE_MATCH_1})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vq-rk8)
set(CPACK_PACKAGE_VERSION ${VQ_VERSION_Major}.${VQ_VERSION_Minor}${VQ_VERSION_Revision})
set(CPACK_PACKAGE_CONTACT "VQ_RK8 developers <vq-rk8@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software of the VQ-RK8 two-way radio")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "VQ_RK8 reads the configuration of the VQ-RK8 dual-band two-way radio over the
programming cable's serial port, lets you edit it, keeps it in .rdt data files,
exchanges lists with CSV files and writes it back to the radio.
YP_ComDriverSetup sets up the programming cable's USB serial port.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in the program's Chinese languages. The driver installer's
# udevadm is not named: every desktop system has it, and a recommendation
# would pull udev (and a systemd update) into a container.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
