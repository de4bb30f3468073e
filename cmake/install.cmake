# Install rules, the manual page and the Debian package.
#
#   cmake --install <build> --prefix <dir>   the program in <dir>/bin and its
#                                            manual page in <dir>/share/man/man1
#   cd <build> && cpack -G DEB               velmorand_<version>_<arch>.deb

include(GNUInstallDirs)

install(TARGETS velmorand RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page is made from man/velmorand.1.in with the project's version
# (<build>/man/velmorand.1), and compressed when it is built, as man(1)
# expects it on a packaged system; without gzip it is installed as it stands.
set(VELMORAND_MANPAGE ${CMAKE_BINARY_DIR}/man/velmorand.1)
configure_file(${PROJECT_SOURCE_DIR}/man/velmorand.1.in ${VELMORAND_MANPAGE} @ONLY)
find_program(VELMORAND_GZIP gzip)
if(VELMORAND_GZIP)
  set(VELMORAND_MANPAGE_BUILT ${CMAKE_BINARY_DIR}/man/velmorand.1.gz)
  add_custom_command(
    OUTPUT ${VELMORAND_MANPAGE_BUILT}
    # -n: no name or time stamp in the header, so the same page gives the same bytes;
    # -k: the uncompressed page stays beside it.
    COMMAND ${VELMORAND_GZIP} -9 -n -k -f ${VELMORAND_MANPAGE}
    DEPENDS ${VELMORAND_MANPAGE}
    COMMENT "Compressing the manual page velmorand.1"
    VERBATIM)
else()
  set(VELMORAND_MANPAGE_BUILT ${VELMORAND_MANPAGE})
endif()
add_custom_target(velmorand_manpage ALL DEPENDS ${VELMORAND_MANPAGE_BUILT})
# Whatever builds the program builds its page too (make install builds only the
# program before installing).
add_dependencies(velmorand velmorand_manpage)
install(FILES ${VELMORAND_MANPAGE_BUILT} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmorand)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmorand developers")
set(CPACK_PACKAGE_CONTACT "Velmorand developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "almanac for the Sun at a text console")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME velmorand)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmorand developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The extended description below the summary line; CPack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velmorand asks for a date, a time on UT1 or TDT, Delta T, the observer's
latitude and longitude, the time zone and daylight saving, and shows three
screens: time scales, nutation, sidereal time and the Sun's apparent place;
celestial-navigation data (Hc, Zn, altitude corrections); and the meridian
passage, sunrise, sunset and the civil, nautical and astronomical twilights.
It reads answers from a terminal or, one per line, from a pipe.")

find_program(VELMORAND_DPKG dpkg)
if(VELMORAND_DPKG)
  execute_process(COMMAND ${VELMORAND_DPKG} --print-architecture
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

# The run-time libraries, found by dpkg-shlibdeps (dpkg-dev) from the binary
# itself; without it, those that a C++ program built with GCC and linked with
# libedit, inih and libcsv needs.
find_program(VELMORAND_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VELMORAND_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libedit2, libinih1, libcsv3")
endif()

include(CPack)
