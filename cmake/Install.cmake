# `cmake --install build` lays the game out as a package: the programs in bin/, the video plug-in in lib/korvane/, the
# baked assets in share/korvane/ (baked first if need be), and a desktop entry with its icon.
include(GNUInstallDirs)

# The programs are built with line tables for debugging; an installed game goes without them, at a tenth of the size.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS korvane korvane-services RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS korvane-video LIBRARY DESTINATION lib/korvane)

install(CODE "
    execute_process(COMMAND \"${CMAKE_BINARY_DIR}/bin/korvane-bake\" RESULT_VARIABLE baked)
    if(NOT baked EQUAL 0)
        message(FATAL_ERROR \"korvane-bake failed, so there are no assets to install\")
    endif()")
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane)

install(FILES content/desktop/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/desktop/korvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
