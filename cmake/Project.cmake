# Small helpers shared by every folder's CMakeLists.

# add_layer_library(<name> [INCLUDE_AS <prefix>] SOURCES <files...>)
#   A static library of the current folder's sources. Other code includes its headers as
#   "<prefix>/Header.h" (the prefix is the library's name unless given). The include root it
#   exports is a folder of the build tree that holds nothing but <prefix>, a link to this source
#   folder: a library reaches another's headers only by linking it.
function(add_layer_library name)
  cmake_parse_arguments(L "" "INCLUDE_AS" "SOURCES" ${ARGN})
  if(NOT L_SOURCES)
    message(FATAL_ERROR "add_layer_library(${name}) needs SOURCES")
  endif()
  if(NOT L_INCLUDE_AS)
    set(L_INCLUDE_AS ${name})
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${L_INCLUDE_AS} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${L_INCLUDE_AS} SYMBOLIC)
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
endfunction()

# check_layer(<library> ALLOWED <folder prefixes...>)
#   Fails the build of <library> when a header or source of its folder includes anything but the
#   C++ standard library and the headers of the ALLOWED folders ("kit", "runtime", ...): no Qt,
#   no third-party and no platform-internal header; and when Qt's include folders are among the
#   library's include paths (cmake/CheckLayer.cmake).
function(check_layer library)
  cmake_parse_arguments(C "" "" "ALLOWED" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${library}_layer.stamp)
  set(paths ${CMAKE_CURRENT_BINARY_DIR}/${library}_include_paths.cmake)
  file(GENERATE OUTPUT ${paths} CONTENT
    "set(INCLUDE_PATHS \"$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>\")\nset(QT_INCLUDE_PATHS \"$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>\")\n")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DALLOWED=${C_ALLOWED}" -DLAYER=${library}
            -DPATHS=${paths} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${paths} ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake
    COMMENT "Checking the includes of ${library}"
    VERBATIM)
  add_custom_target(${library}_layer DEPENDS ${stamp})
  add_dependencies(${library} ${library}_layer)
endfunction()

# add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=value ...])
# One GoogleTest program; each test case becomes a CTest test, run offscreen.
include(GoogleTest)
function(add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector> <memory> <functional>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${T_ENV}")
endfunction()
