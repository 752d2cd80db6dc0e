# How the targets of the project are declared.
#
# A layer is a static library whose headers are included as "<layer>/X.h".
# It exports only its own folder, through a link in the build tree
# (include/<layer>/<layer> -> the source folder), so a target sees the headers
# of the layers it links and no others.

# Warnings for every target, and the stricter string rules of the module's
# own code (no implicit conversion of char* to QString) where asked.
function(ot_compile_settings target)
  cmake_parse_arguments(PARSE_ARGV 1 OT "STRICT_STRINGS" "" "")
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(OT_STRICT_STRINGS)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
endfunction()

# ot_add_layer(<name> SOURCES <files...> LINKS <targets...> [UI])
# declares the static library ot_<name> from the sources of the calling
# folder; UI compiles the Designer forms among the sources.
function(ot_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 OT "UI" "" "SOURCES;LINKS")
  if(OT_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "ot_add_layer(${name}): unknown arguments ${OT_UNPARSED_ARGUMENTS}")
  endif()
  set(target ot_${name})
  add_library(${target} STATIC ${OT_SOURCES})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${include_dir})
  target_link_libraries(${target} PUBLIC ${OT_LINKS})
  ot_compile_settings(${target} STRICT_STRINGS)
  if(OT_UI)
    set_target_properties(${target} PROPERTIES AUTOUIC ON)
  endif()
endfunction()

# The executable of ot_add_program and ot_add_test_binary, from the OT_
# arguments they parsed.
macro(_ot_executable name)
  add_executable(${name} ${OT_SOURCES})
  target_link_libraries(${name} PRIVATE ${OT_LINKS})
  if(OT_STRICT_STRINGS)
    ot_compile_settings(${name} STRICT_STRINGS)
  else()
    ot_compile_settings(${name})
  endif()
endmacro()

# ot_add_program(<name> SOURCES <files...> LINKS <targets...> [STRICT_STRINGS])
# an executable of the project, written to bin/ of the build tree.
function(ot_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 OT "STRICT_STRINGS" "" "SOURCES;LINKS")
  _ot_executable(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# How long one test may take before ctest stops it: generous, the slowest
# take seconds.
set(OT_TEST_TIMEOUT 300 CACHE STRING "Seconds one test may take before ctest stops it")

# ot_discover_tests(<binary> [NO_DATABASE] [OFFSCREEN] [TEST_FILTER <filter>]
#                   [PROPERTIES <name value>...])
# registers the tests of a binary with ctest, labelled with the name of the
# calling folder (the layer they test) and bounded by OT_TEST_TIMEOUT; unless
# NO_DATABASE, they need the test cluster (the fixture of tests/).
function(ot_discover_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 OT "NO_DATABASE;OFFSCREEN" "TEST_FILTER" "PROPERTIES")
  get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(properties LABELS ${label} TIMEOUT ${OT_TEST_TIMEOUT} ${OT_PROPERTIES})
  if(NOT OT_NO_DATABASE)
    list(APPEND properties FIXTURES_REQUIRED ot_test_cluster)
  endif()
  if(OT_OFFSCREEN)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set(filter)
  if(DEFINED OT_TEST_FILTER)
    set(filter TEST_FILTER ${OT_TEST_FILTER})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST ${filter} PROPERTIES ${properties})
endfunction()

# ot_add_test_binary(<name> SOURCES <files...> LINKS <targets...>
#                    [STRICT_STRINGS] [OFFSCREEN] [NO_DATABASE] [NO_DISCOVERY])
# a test binary run by ctest; OFFSCREEN runs its tests without a display,
# NO_DATABASE says they need no test cluster, NO_DISCOVERY leaves registering
# them (ot_discover_tests) to the caller.
function(ot_add_test_binary name)
  cmake_parse_arguments(PARSE_ARGV 1 OT "STRICT_STRINGS;OFFSCREEN;NO_DISCOVERY;NO_DATABASE" "" "SOURCES;LINKS")
  _ot_executable(${name})
  if(OT_NO_DISCOVERY)
    return()
  endif()
  set(options)
  foreach(option OFFSCREEN NO_DATABASE)
    if(OT_${option})
      list(APPEND options ${option})
    endif()
  endforeach()
  ot_discover_tests(${name} ${options})
endfunction()
