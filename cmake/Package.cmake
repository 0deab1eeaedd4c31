# Debian packages: one per game, from the install components that add_game_package declared
# (cmake/Install.cmake). scripts/package.sh configures a Release build with the install prefix
# /usr and runs cpack there. Dependencies are read from the program by dpkg-shlibdeps, so they
# name run-time libraries only.

get_property(game_components GLOBAL PROPERTY GAME_PACKAGE_COMPONENTS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varkovia-corvalis)
set(CPACK_PACKAGE_VENDOR "${GAMES_DEVELOPERS}")
set(CPACK_PACKAGE_VERSION ${GAMES_VERSION})
set(CPACK_PACKAGE_CONTACT "${GAMES_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${game_components})
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GAMES_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
foreach(component ${game_components})
  string(TOUPPER ${component} upper)
  get_property(CPACK_DEBIAN_${upper}_PACKAGE_NAME GLOBAL PROPERTY GAME_PACKAGE_${component}_NAME)
  get_property(CPACK_DEBIAN_${upper}_DESCRIPTION GLOBAL PROPERTY GAME_PACKAGE_${component}_DESCRIPTION)
endforeach()

include(CPack)

# Everything the packages hold, built without the tests and tools.
add_custom_target(package_files)
foreach(component ${game_components})
  add_dependencies(package_files package_files_${component})
endforeach()
