# Building movies from asset sets.
#
# add_asset_set(NAME <name> MAKER <program target>)
#   Runs the maker at build time as `<maker> <folder>` with the folder
#   ${CMAKE_BINARY_DIR}/assets/<name>/; the maker writes its PNG/MP3 files and manifest.txt there
#   (tools/MANIFEST-FORMAT.md). Defines the target assets_<name>.
#
# add_movie(NAME <file.swf> DOCUMENT_CLASS <cls> STAGE_WIDTH <px> STAGE_HEIGHT <px>
#           ASSET_SETS <names...>)
#   Packs ${CMAKE_BINARY_DIR}/movies/<file.swf> from the manifests of the asset sets with
#   movie_pack. Defines the target movie_<stem> (stem: the file name without .swf) and records the
#   movie's path in its property MOVIE_FILE for add_launcher.

set(MOVIE_ASSET_ROOT ${CMAKE_BINARY_DIR}/assets)
set(MOVIE_OUTPUT_ROOT ${CMAKE_BINARY_DIR}/movies)

function(add_asset_set)
  cmake_parse_arguments(A "" "NAME;MAKER" "" ${ARGN})
  if(NOT A_NAME OR NOT A_MAKER)
    message(FATAL_ERROR "add_asset_set needs NAME and MAKER")
  endif()
  set(folder ${MOVIE_ASSET_ROOT}/${A_NAME})
  add_custom_command(
    OUTPUT ${folder}/manifest.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND $<TARGET_FILE:${A_MAKER}> ${folder}
    DEPENDS ${A_MAKER}
    COMMENT "Making asset set ${A_NAME}"
    VERBATIM)
  add_custom_target(assets_${A_NAME} DEPENDS ${folder}/manifest.txt)
endfunction()

function(add_movie)
  cmake_parse_arguments(M "" "NAME;DOCUMENT_CLASS;STAGE_WIDTH;STAGE_HEIGHT" "ASSET_SETS" ${ARGN})
  if(NOT M_NAME OR NOT M_DOCUMENT_CLASS OR NOT M_STAGE_WIDTH OR NOT M_STAGE_HEIGHT)
    message(FATAL_ERROR "add_movie needs NAME, DOCUMENT_CLASS, STAGE_WIDTH and STAGE_HEIGHT")
  endif()
  get_filename_component(stem ${M_NAME} NAME_WE)
  set(output ${MOVIE_OUTPUT_ROOT}/${M_NAME})
  set(manifests)
  set(set_targets)
  foreach(set_name ${M_ASSET_SETS})
    list(APPEND manifests ${MOVIE_ASSET_ROOT}/${set_name}/manifest.txt)
    list(APPEND set_targets assets_${set_name})
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MOVIE_OUTPUT_ROOT}
    COMMAND $<TARGET_FILE:movie_pack> --out ${output} --document-class ${M_DOCUMENT_CLASS}
            --stage ${M_STAGE_WIDTH}x${M_STAGE_HEIGHT} ${manifests}
    DEPENDS movie_pack ${manifests} ${set_targets}
    COMMENT "Packing movie ${M_NAME}"
    VERBATIM)
  add_custom_target(movie_${stem} ALL DEPENDS ${output})
  set_target_properties(movie_${stem} PROPERTIES MOVIE_FILE ${output})
endfunction()
