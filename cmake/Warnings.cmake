# The warnings every target of the project is compiled with: the interface library
# project_warnings, linked into every library and program made after this file is included.
# WARNINGS_AS_ERRORS adds -Werror; it is on whenever the environment says CI=true (.ci/run).

option(WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if("$ENV{CI}" STREQUAL "true")
  set(WARNINGS_AS_ERRORS ON CACHE BOOL "Treat compiler warnings as errors" FORCE)
endif()

add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra
  -Wnon-virtual-dtor      # a class with virtual functions deleted through its base
  -Woverloaded-virtual    # an override that hides its base's other overloads
  -Wformat=2              # printf formats that do not match their arguments
  -Wvla                   # stack arrays of run-time size
  $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)
link_libraries(project_warnings)
