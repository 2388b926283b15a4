# The Debian package of the programs (scripts/package): programs in /usr/bin, desktop
# entries (the launcher is what the menu starts) and an icon, the schema and code lists for a
# new database, and the Debian packages it needs. Uninstalling leaves every office's database
# and settings in place: they live in the users' folders, never in the package's.
include(GNUInstallDirs)

foreach(prog IN LISTS BROKER_PROGRAMS)
  if(TARGET ${prog})
    install(TARGETS ${prog} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES packaging/broker-office.desktop packaging/broker-office-setup.desktop
              packaging/broker-office-compact.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The server's daily backup: installed, not enabled (the office turns the timer on).
install(FILES packaging/broker-office-backup.service packaging/broker-office-backup.timer
        DESTINATION lib/systemd/system)
install(FILES packaging/broker-office.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES db/schema.sql db/seed.sql DESTINATION ${CMAKE_INSTALL_DATADIR}/broker-office/db)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/broker-office)
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/broker-office)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME broker-office)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "broker-office developers")
set(CPACK_PACKAGE_CONTACT "office@broker-office.example")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "broker-office developers <office@broker-office.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-estate brokerage office: listings, contracts, explanation documents")
set(CPACK_PACKAGE_DESCRIPTION "Desktop office software of a Korean real-estate brokerage office:
the register of listings and customers, sale, jeonse, monthly-rent and
rights-transfer contracts, the statutory explanation documents with the
commission computed, a browser of everything stored and the leases that end
soon, on an embedded or a shared Firebird database.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the Firebird driver of Qt, the embedded
# engine for a database on this machine, isql for scripts/create-db, and the fonts of the forms.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-ibase, firebird3.0-server-core, firebird3.0-utils, fonts-nanum")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
