# What a player installs: one install component, and so one Debian package, per game.
#
# add_game_package(COMPONENT <name> PACKAGE <Debian package name> LAUNCHER <program target>
#                  ID <AppStream id> SUMMARY <one line> CATEGORIES <Game ...> KEYWORDS <words...>
#                  LICENCE <SPDX expression> FOLDER <folder> FONT_LICENCES <files...>)
#   LAUNCHER is a program made with add_launcher; its title is the game's name. FOLDER holds
#   description.txt (the game told in plain paragraphs, used by the package, the man page and the
#   AppStream entry) and appstream.xml (screenshots and content rating). FONT_LICENCES are the
#   copyright files of the font packages whose glyphs the game's movie carries.
#   Installs, in the component <name>, below the install prefix:
#     games/<program>                              the launcher, stripped
#     share/applications/<id>.desktop
#     share/icons/hicolor/<n>x<n>/apps/<id>.png     every size the launcher's icon is drawn at
#     share/metainfo/<id>.metainfo.xml
#     share/man/man6/<program>.6.gz
#     share/doc/<package>/copyright                the project's licence and every font's
#     share/doc/<package>/changelog.gz
#   and records the package for cmake/Package.cmake. Nothing else is ever installed: tests,
#   demos and tools stay in the build folder.

set(GAMES_VERSION 1.0.0)
set(GAMES_RELEASE_DATE 2026-12-17)
set(GAMES_RELEASE_TIME "Thu, 17 Dec 2026 12:00:00 +0000")  # the same day for the changelog
set(GAMES_DEVELOPERS "The Varkovia Times and Corvalis developers")
set(GAMES_MAINTAINER "${GAMES_DEVELOPERS} <games@varkovia.invalid>" CACHE STRING
    "The Maintainer of the games' Debian packages")
set(GAMES_HOMEPAGE "https://varkovia.invalid" CACHE STRING
    "The games' web home; its screenshots/ folder publishes docs/screenshots")
set(GAMES_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../launcher/packaging)

# The forms of a description.txt (plain paragraphs of lines under 80 characters, separated by
# blank lines): XML paragraphs in <out_xml>, man page text in <out_roff>, and the text as it is
# for a Debian extended description (CPack marks the blank lines) in <out_deb>.
function(game_description_forms file out_xml out_roff out_deb)
  file(READ ${file} text)
  string(STRIP "${text}" text)
  set(${out_deb} "${text}" PARENT_SCOPE)
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n+" "@PARAGRAPH@" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  string(REPLACE "@PARAGRAPH@" ";" paragraphs "${text}")
  set(xml "")
  set(roff "")
  foreach(p IN LISTS paragraphs)
    string(REPLACE "@SEMICOLON@" ";" p "${p}")
    string(REPLACE "&" "&amp;" px "${p}")
    string(REPLACE "<" "&lt;" px "${px}")
    string(REPLACE ">" "&gt;" px "${px}")
    string(APPEND xml "    <p>${px}</p>\n")
    string(REPLACE "\\" "\\e" pr "${p}")
    string(REPLACE "-" "\\-" pr "${pr}")
    if(roff)
      string(APPEND roff ".PP\n")
    endif()
    string(APPEND roff "${pr}\n")
  endforeach()
  set(${out_xml} "${xml}" PARENT_SCOPE)
  set(${out_roff} "${roff}" PARENT_SCOPE)
endfunction()

# A file compressed the way Debian ships documentation (gzip -9n: no name, no time stamp).
function(game_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

function(add_game_package)
  cmake_parse_arguments(G "" "COMPONENT;PACKAGE;LAUNCHER;ID;SUMMARY;LICENCE;FOLDER"
                        "CATEGORIES;KEYWORDS;FONT_LICENCES" ${ARGN})
  foreach(required COMPONENT PACKAGE LAUNCHER ID SUMMARY CATEGORIES LICENCE FOLDER FONT_LICENCES)
    if(NOT G_${required})
      message(FATAL_ERROR "add_game_package needs ${required}")
    endif()
  endforeach()
  if(NOT TARGET ${G_LAUNCHER})
    message(FATAL_ERROR "add_game_package: ${G_LAUNCHER} is not a program of this build")
  endif()
  get_target_property(G_NAME ${G_LAUNCHER} LAUNCHER_TITLE)
  get_target_property(G_MOVIE ${G_LAUNCHER} LAUNCHER_MOVIE)
  get_target_property(icon_dir ${G_LAUNCHER} LAUNCHER_ICON_DIR)
  set(G_PROGRAM ${G_LAUNCHER})
  # Desktop entry lists end with a semicolon.
  set(G_CATEGORIES "${G_CATEGORIES};")
  set(G_KEYWORDS "${G_KEYWORDS};")
  string(TOUPPER ${G_PROGRAM} G_PROGRAM_UPPER)
  set(G_EXEC ${CMAKE_INSTALL_PREFIX}/games/${G_PROGRAM})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${G_COMPONENT})
  set(in ${GAMES_PACKAGING_DIR})

  game_description_forms(${G_FOLDER}/description.txt G_DESCRIPTION_XML G_DESCRIPTION_ROFF G_DESCRIPTION_DEB)
  file(READ ${G_FOLDER}/appstream.xml G_APPSTREAM)
  string(CONFIGURE "${G_APPSTREAM}" G_APPSTREAM @ONLY)
  string(REGEX REPLACE "\n+$" "" G_APPSTREAM "${G_APPSTREAM}")
  configure_file(${in}/game.desktop.in ${out}/${G_ID}.desktop @ONLY)
  configure_file(${in}/game.metainfo.xml.in ${out}/${G_ID}.metainfo.xml @ONLY)
  configure_file(${in}/game.6.in ${out}/${G_PROGRAM}.6 @ONLY)
  configure_file(${in}/changelog.in ${out}/changelog @ONLY)

  # The copyright file: the project's notice, then each font package's own copyright file.
  file(READ ${in}/copyright.in copyright)
  string(CONFIGURE "${copyright}" copyright @ONLY)
  foreach(licence ${G_FONT_LICENCES})
    get_filename_component(font_package ${licence} NAME_WE)
    file(READ ${licence} text)
    string(APPEND copyright "\n-------- Font package ${font_package} --------\n\n${text}")
  endforeach()
  file(CONFIGURE OUTPUT ${out}/copyright CONTENT "${copyright}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${in}/copyright.in ${G_FONT_LICENCES} ${G_FOLDER}/description.txt ${G_FOLDER}/appstream.xml)

  game_gzip(${out}/${G_PROGRAM}.6 ${out}/${G_PROGRAM}.6.gz)
  game_gzip(${out}/changelog ${out}/changelog.gz)
  add_custom_target(package_files_${G_COMPONENT} ALL DEPENDS ${out}/${G_PROGRAM}.6.gz ${out}/changelog.gz)
  add_dependencies(package_files_${G_COMPONENT} ${G_LAUNCHER})

  set(c COMPONENT ${G_COMPONENT})
  install(TARGETS ${G_LAUNCHER} RUNTIME DESTINATION games ${c})
  # Stripped whatever the build type: debug information is for the build folder.
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/$<TARGET_FILE_NAME:${G_LAUNCHER}>\"
                  COMMAND_ERROR_IS_FATAL ANY)" ${c})
  install(FILES ${out}/${G_ID}.desktop DESTINATION share/applications ${c})
  foreach(size ${LAUNCHER_ICON_SIZES})
    install(FILES ${icon_dir}/icon-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${G_ID}.png ${c})
  endforeach()
  install(FILES ${out}/${G_ID}.metainfo.xml DESTINATION share/metainfo ${c})
  install(FILES ${out}/${G_PROGRAM}.6.gz DESTINATION share/man/man6 ${c})
  install(FILES ${out}/copyright ${out}/changelog.gz DESTINATION share/doc/${G_PACKAGE} ${c})

  set_property(GLOBAL APPEND PROPERTY GAME_PACKAGE_COMPONENTS ${G_COMPONENT})
  set_property(GLOBAL PROPERTY GAME_PACKAGE_${G_COMPONENT}_NAME ${G_PACKAGE})
  set_property(GLOBAL PROPERTY GAME_PACKAGE_${G_COMPONENT}_DESCRIPTION "${G_SUMMARY}\n${G_DESCRIPTION_DEB}")
endfunction()
