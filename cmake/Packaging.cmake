# The Debian package of the programs (scripts/package): programs in /usr/bin, desktop entries
# (the launcher is what the menu starts) and an icon, a manual page per program in English and
# Korean, the backup timer's units (not enabled), the schema and code lists for a new database,
# and the Debian packages it needs. Uninstalling leaves every office's database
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
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME broker-office)

# The changelog and the manual pages go compressed, as Debian's policy wants them.
set(packaging_gz)
function(broker_gzip source output destination)
  set(out ${CMAKE_BINARY_DIR}/packaging/${output}.gz)
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/${source} > ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source})
  install(FILES ${out} DESTINATION ${destination})
  set(packaging_gz ${packaging_gz} ${out} PARENT_SCOPE)
endfunction()
broker_gzip(changelog changelog ${CMAKE_INSTALL_DATADIR}/doc/broker-office)
# A manual page per program, in English and in Korean.
foreach(prog IN LISTS BROKER_PROGRAMS)
  broker_gzip(man/${prog}.1 man/${prog}.1 ${CMAKE_INSTALL_MANDIR}/man1)
  broker_gzip(man/ko/${prog}.1 man/ko/${prog}.1 ${CMAKE_INSTALL_MANDIR}/ko/man1)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${packaging_gz})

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
# engine for a database on this machine, the fonts of the forms and Qt's own Korean texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-ibase, firebird3.0-server-core, fonts-nanum, qt6-translations-l10n")
# Typing Korean needs an input method.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ibus-hangul | fcitx5-hangul")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
