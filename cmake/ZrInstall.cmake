# Installation (`cmake --install`) and the Debian package (`cpack -G DEB`):
#
#   <prefix>/lib/zr770/                 the program, its sound module and
#                                       its shipped modules/, one read-only
#                                       folder
#   <prefix>/bin/zr770                  the launcher on the PATH (a link)
#   <prefix>/share/applications/        the desktop entry
#   <prefix>/share/icons/hicolor/       the program's icon in the usual sizes
#   <prefix>/lib/udev/rules.d/          the rule that lets the user at the
#                                       seat open the keyboard
#   <prefix>/share/zr770/udev/          the optional rule for key capture on
#                                       Wayland, not active until copied
#   <prefix>/share/doc/zr770/           licence files
#   <prefix>/share/man/man1/zr770.1.gz  the manual page
#
# An installed program keeps each user's data in that user's own data folder
# (see data/data_home.h); the installed folder is never written.

set(ZR_APP_NAME zr770)
set(ZR_SHIPPED_DIR "${CMAKE_BINARY_DIR}/shipped")   # as modules/CMakeLists.txt makes it
set(ZR_INSTALL_APP_DIR "lib/${ZR_APP_NAME}")
set(ZR_INSTALL_DOC_DIR "share/doc/${ZR_APP_NAME}")
set(ZR_PACKAGE_MAINTAINER "ZR770 developers <zr770@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

install(TARGETS zr770 RUNTIME DESTINATION "${ZR_INSTALL_APP_DIR}")
# The sound module beside the program, where it looks for it.
install(TARGETS zr770_sound LIBRARY DESTINATION "${ZR_INSTALL_APP_DIR}")
# The shipped tree as the program finds it beside itself; the font's licence
# goes with the other licence files.
install(DIRECTORY "${ZR_SHIPPED_DIR}/" DESTINATION "${ZR_INSTALL_APP_DIR}"
    PATTERN "*.copyright" EXCLUDE
    PATTERN "*.GPL-2" EXCLUDE)

# The launcher: a relative link, so the staged tree works wherever it lands.
set(_zr_launcher "${CMAKE_BINARY_DIR}/launcher/${ZR_APP_NAME}")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/launcher")
file(CREATE_LINK "../${ZR_INSTALL_APP_DIR}/${ZR_APP_NAME}" "${_zr_launcher}" SYMBOLIC)
install(PROGRAMS "${_zr_launcher}" DESTINATION bin)

install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/${ZR_APP_NAME}.desktop"
    DESTINATION share/applications)
if(TARGET zr_icons)
    install(DIRECTORY "${ZR_ICON_DIR}/hicolor" DESTINATION share/icons)
endif()

install(FILES "${PROJECT_SOURCE_DIR}/resources/udev/70-zr770.rules"
    DESTINATION lib/udev/rules.d)
if(EXISTS "${PROJECT_SOURCE_DIR}/resources/udev/71-zr770-input.rules")
    install(FILES "${PROJECT_SOURCE_DIR}/resources/udev/71-zr770-input.rules"
        DESTINATION "share/${ZR_APP_NAME}/udev")
endif()

# Licence files: Debian's copyright file, the program's licence and the
# font's, and the changelog Debian asks for.
install(FILES "${PROJECT_SOURCE_DIR}/resources/debian/copyright" DESTINATION "${ZR_INSTALL_DOC_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${ZR_INSTALL_DOC_DIR}")
if(ZR_PERSIAN_FONT_COPYRIGHT)
    install(FILES "${ZR_PERSIAN_FONT_COPYRIGHT}" DESTINATION "${ZR_INSTALL_DOC_DIR}"
        RENAME IRANSansX-Regular.ttf.copyright)
endif()
# Debian wants the changelog and the manual page compressed, reproducibly.
find_program(ZR_GZIP gzip)
if(ZR_GZIP)
    # A native package: its changelog is changelog.gz.
    configure_file("${PROJECT_SOURCE_DIR}/resources/debian/changelog.in"
        "${CMAKE_BINARY_DIR}/package/changelog" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/resources/debian/zr770.1"
        "${CMAKE_BINARY_DIR}/package/zr770.1" COPYONLY)
    set(_zr_compressed "")
    foreach(f changelog zr770.1)
        set(_zr_plain "${CMAKE_BINARY_DIR}/package/${f}")
        add_custom_command(
            OUTPUT "${_zr_plain}.gz"
            COMMAND "${ZR_GZIP}" -9nkf "${_zr_plain}"
            DEPENDS "${_zr_plain}"
            VERBATIM)
        list(APPEND _zr_compressed "${_zr_plain}.gz")
    endforeach()
    add_custom_target(zr_package_docs ALL DEPENDS ${_zr_compressed})
    install(FILES "${CMAKE_BINARY_DIR}/package/changelog.gz" DESTINATION "${ZR_INSTALL_DOC_DIR}")
    install(FILES "${CMAKE_BINARY_DIR}/package/zr770.1.gz" DESTINATION share/man/man1)
endif()

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${ZR_APP_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration program for the Orvex ZR770 keyboard")
# The extended description, below the summary line.
set(CPACK_PACKAGE_DESCRIPTION
    "Sets the keyboard's active profile, lighting effects and colours, per-key
pictures, key assignments and macros, and keeps ten profiles and a macro
library per user. Talks to the keyboard over its HID interfaces (hidraw);
the udev rule it installs lets the user at the seat open the keyboard.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the scene, the sounds and the renderer load at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${PROJECT_SOURCE_DIR}/resources/debian/postinst;${PROJECT_SOURCE_DIR}/resources/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
