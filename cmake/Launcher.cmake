# Launcher programs.
#
# add_launcher(TARGET <name> MOVIE <file.swf> TITLE <title> WIDTH <w> HEIGHT <h>
#              LIBS <game libs...> [ICON times|corvalis] [WITHOUT_PLAYER_CONTROL])
#   Builds the program <name> from launcher/main.cpp and MainWindow with the movie packed by
#   add_movie(NAME <file.swf> ...) embedded uncompressed at ":/<file.swf>", the window icon drawn
#   by launcher_icons at ":/icons/icon-<size>.png". The program's properties LAUNCHER_TITLE,
#   LAUNCHER_MOVIE and LAUNCHER_ICON_DIR (the folder of the drawn icon-<size>.png) keep what
#   the games' packages need. Nothing is installed here: the games' packages say what is
#   (cmake/Install.cmake).
#   WITHOUT_PLAYER_CONTROL builds a program whose control registry is empty (for tests of the
#   "player cannot be initialized" path).
#
# Registration of document classes: a game registers its document class with
# rt::DocumentClasses from a static object in the class's .cpp file. Nothing else refers to that
# object, so a linker taking members from a static library only when referenced would drop it.
# The LIBS are therefore linked whole (WHOLE_ARCHIVE): every object file of a game library is in
# the program and its static registrations run. Controls are registered explicitly instead, by
# the generated Deliverable::registerControls().

set(LAUNCHER_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../launcher)
# The sizes launcher_icons draws.
set(LAUNCHER_ICON_SIZES 16 24 32 48 64 128 256)

function(add_launcher)
  cmake_parse_arguments(L "WITHOUT_PLAYER_CONTROL" "TARGET;MOVIE;TITLE;WIDTH;HEIGHT;ICON" "LIBS" ${ARGN})
  if(NOT L_TARGET OR NOT L_MOVIE OR NOT L_TITLE OR NOT L_WIDTH OR NOT L_HEIGHT)
    message(FATAL_ERROR "add_launcher needs TARGET, MOVIE, TITLE, WIDTH and HEIGHT")
  endif()
  if(NOT L_ICON)
    set(L_ICON times)
  endif()
  get_filename_component(stem ${L_MOVIE} NAME_WE)
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/${L_TARGET}_generated)
  set(L_MOVIE_PATH ${MOVIE_OUTPUT_ROOT}/${L_MOVIE})

  # Icons drawn at build time.
  set(icon_dir ${gen}/icons)
  set(icon_files)
  set(L_ICON_FILES "")
  foreach(size ${LAUNCHER_ICON_SIZES})
    list(APPEND icon_files ${icon_dir}/icon-${size}.png)
    string(APPEND L_ICON_FILES "    <file alias=\"icon-${size}.png\">${icon_dir}/icon-${size}.png</file>\n")
  endforeach()
  add_custom_command(
    OUTPUT ${icon_files}
    COMMAND $<TARGET_FILE:launcher_icons> ${L_ICON} ${icon_dir}
    DEPENDS launcher_icons
    COMMENT "Drawing the icon of ${L_TARGET}"
    VERBATIM)

  # The resource list: the movie at the root, uncompressed; the icons under /icons.
  configure_file(${LAUNCHER_SOURCE_DIR}/movie.qrc.in ${gen}/${L_TARGET}.qrc @ONLY)
  add_custom_command(
    OUTPUT ${gen}/qrc_${L_TARGET}.cpp
    COMMAND Qt6::rcc --no-compress --name ${L_TARGET} --output ${gen}/qrc_${L_TARGET}.cpp ${gen}/${L_TARGET}.qrc
    DEPENDS ${gen}/${L_TARGET}.qrc ${L_MOVIE_PATH} movie_${stem} ${icon_files}
    COMMENT "Embedding ${L_MOVIE} into ${L_TARGET}"
    VERBATIM)

  # The configuration of this program.
  string(REPLACE "\\" "\\\\" L_TITLE_ESCAPED "${L_TITLE}")
  string(REPLACE "\"" "\\\"" L_TITLE_ESCAPED "${L_TITLE_ESCAPED}")
  if(L_WITHOUT_PLAYER_CONTROL)
    set(L_CONTROL_INCLUDE "")
    set(L_CONTROL_CALL "")
  else()
    set(L_CONTROL_INCLUDE "#include \"host/PlayerControl.h\"")
    set(L_CONTROL_CALL "rt::PlayerControl::registerControl();")
  endif()
  configure_file(${LAUNCHER_SOURCE_DIR}/Deliverable.cpp.in ${gen}/Deliverable.cpp @ONLY)

  add_executable(${L_TARGET}
    ${LAUNCHER_SOURCE_DIR}/main.cpp
    ${LAUNCHER_SOURCE_DIR}/MainWindow.cpp
    ${LAUNCHER_SOURCE_DIR}/ResourceIconEngine.cpp
    ${LAUNCHER_SOURCE_DIR}/WindowIcon.cpp
    ${LAUNCHER_SOURCE_DIR}/RuntimeFolder.cpp
    ${LAUNCHER_SOURCE_DIR}/TerminationSignals.cpp
    ${gen}/Deliverable.cpp
    ${gen}/qrc_${L_TARGET}.cpp)
  set_target_properties(${L_TARGET} PROPERTIES AUTOMOC ON)
  target_include_directories(${L_TARGET} PRIVATE ${LAUNCHER_SOURCE_DIR})
  target_link_libraries(${L_TARGET} PRIVATE host player Qt6::Widgets)
  foreach(lib ${L_LIBS})
    target_link_libraries(${L_TARGET} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
  add_dependencies(${L_TARGET} movie_${stem})
  set_target_properties(${L_TARGET} PROPERTIES LAUNCHER_ICON_DIR ${icon_dir} LAUNCHER_TITLE "${L_TITLE}"
                        LAUNCHER_MOVIE ${L_MOVIE})
endfunction()
