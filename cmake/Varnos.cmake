# Helpers shared by the build: one library per source folder, its test program, and
# whole-archive linking so that self-registering components are never dropped by the linker.
# The libraries are static, or shared objects with VARNOS_SHARED (loaded whole by nature).
if(VARNOS_SHARED)
  set(VARNOS_LIBRARY_KIND SHARED)
else()
  set(VARNOS_LIBRARY_KIND STATIC)
endif()

set_property(GLOBAL PROPERTY VARNOS_LIBRARIES "")
set_property(GLOBAL PROPERTY VARNOS_PROGRAMS "")
set_property(GLOBAL PROPERTY VARNOS_TEST_PROGRAMS "")

# varnos_discover_tests(<test program> [PROPERTIES props...]): each test of the program becomes a
# CTest test, run in the build's tests folder through scripts/isolated, so that every test (and
# every program it starts) has a fresh home, data, config and cache folder of its own: a plain
# `ctest` never reads or writes the user's folders, nor sees what another test left.
function(varnos_discover_tests target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
                                         ${PROJECT_SOURCE_DIR}/scripts/isolated)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/tests
                       PROPERTIES ENVIRONMENT VARNOS_TEST_HOMES=${PROJECT_BINARY_DIR}/test-homes
                                  ${ARG_PROPERTIES})
endfunction()

# varnos_library(<target> <folder> [DEPS libs...] [TEST_DEPS libs...])
function(varnos_library target dir)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  if(NOT srcs)
    # A folder without code yet: an interface target, so that others may already name it.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} ${VARNOS_LIBRARY_KIND} ${srcs} ${hdrs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VARNOS_LIBRARIES ${target})

  if(VARNOS_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(tests)
      add_executable(test_${target} ${tests})
      set_target_properties(test_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
      # The library under test and, through it, only the layers below; the support libraries
      # first, so that each library comes once on the line, after everything that uses it.
      target_link_libraries(test_${target} PRIVATE ${ARG_TEST_DEPS} ${target} GTest::gtest
                                                   GTest::gmock GTest::gtest_main)
      target_compile_definitions(test_${target} PRIVATE VARNOS_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                        VARNOS_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets")
      set_property(GLOBAL APPEND PROPERTY VARNOS_TEST_PROGRAMS test_${target})
      # Windows on the one test display share its pointer: their tests run one at a time.
      set(lock "")
      if(target STREQUAL "engine_sdl" OR "engine_sdl" IN_LIST ARG_TEST_DEPS)
        set(lock RESOURCE_LOCK display)
      endif()
      varnos_discover_tests(test_${target} PROPERTIES TIMEOUT 120 ${lock})
      varnos_program(test_${target})
    endif()
  endif()
endfunction()

# varnos_cluster(<target> FOLDERS dirs... [DEPS libs...] [TEST_DEPS libs...]
#                [DISPLAY_FOLDERS dirs...]): one static library over several folders whose code
# depends on one another by design (the planner builds the node trees that drive the actors,
# abilities hook the actors' turns, the map manager makes them all), with one test program per
# folder (test_<folder with "_" for "/">) over the whole library. A folder without code yet adds
# nothing. The test programs of DISPLAY_FOLDERS also draw windows (engine_sdl): they run one at
# a time with the other window tests.
function(varnos_cluster target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;TEST_DEPS;DISPLAY_FOLDERS" ${ARGN})
  set(srcs "")
  set(hdrs "")
  foreach(dir IN LISTS ARG_FOLDERS)
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB dir_hdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND srcs ${dir_srcs})
    list(APPEND hdrs ${dir_hdrs})
  endforeach()
  add_library(${target} ${VARNOS_LIBRARY_KIND} ${srcs} ${hdrs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VARNOS_LIBRARIES ${target})
  if(NOT VARNOS_TESTS)
    return()
  endif()
  foreach(dir IN LISTS ARG_FOLDERS)
    file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT tests)
      continue()
    endif()
    string(REPLACE "/" "_" name ${dir})
    add_executable(test_${name} ${tests})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    set(display "")
    if(dir IN_LIST ARG_DISPLAY_FOLDERS)
      set(display engine_sdl)
    endif()
    target_link_libraries(test_${name} PRIVATE ${ARG_TEST_DEPS} ${display} ${target} GTest::gtest
                                               GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${name} PRIVATE VARNOS_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                    VARNOS_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets")
    set_property(GLOBAL APPEND PROPERTY VARNOS_TEST_PROGRAMS test_${name})
    set(lock "")
    if("engine_sdl" IN_LIST ARG_TEST_DEPS OR display)
      set(lock RESOURCE_LOCK display)
    endif()
    varnos_discover_tests(test_${name} PROPERTIES TIMEOUT 120 ${lock})
    varnos_program(test_${name})
  endforeach()
endfunction()

# varnos_protobuf(<target> <proto relative to the source root>): protoc writes the C++ code
# under ${PROJECT_BINARY_DIR}/generated (on every library's include path), keeping the proto's
# folder ("data/save/SaveRecords.pb.h"), and the target compiles it.
function(varnos_protobuf target proto)
  get_filename_component(dir ${proto} DIRECTORY)
  get_filename_component(stem ${proto} NAME_WE)
  set(out ${PROJECT_BINARY_DIR}/generated/${dir})
  set(generated ${out}/${stem}.pb.cc ${out}/${stem}.pb.h)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}
            --cpp_out=${PROJECT_BINARY_DIR}/generated ${PROJECT_SOURCE_DIR}/${proto}
    DEPENDS ${PROJECT_SOURCE_DIR}/${proto} protobuf::protoc
    COMMENT "protoc ${proto}"
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
  # Generated code is not ours: no warnings of our settings for it.
  set_source_files_properties(${out}/${stem}.pb.cc PROPERTIES COMPILE_OPTIONS "-w")
  # Tests may decode what the code wrote with protoc itself.
  if(TARGET test_${target})
    target_compile_definitions(test_${target} PRIVATE
                               VARNOS_PROTOC="$<TARGET_FILE:protobuf::protoc>")
  endif()
endfunction()

# Marks an executable to have each of our libraries it links linked whole, see varnos_finish.
function(varnos_program target)
  set_property(GLOBAL APPEND PROPERTY VARNOS_PROGRAMS ${target})
endfunction()

# varnos_test_support(<layer> [DEPS libs...]): the fakes, fixtures and loopback servers of one
# layer (tests/support/<layer>) as the library testsupport_<layer>, over the layer's own
# libraries (DEPS); a test program names the support libraries it uses in TEST_DEPS. A layer
# whose support is headers only gets an interface target.
function(varnos_test_support layer)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT VARNOS_TESTS)
    return()
  endif()
  set(target testsupport_${layer})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/${layer}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} GTest::gtest)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# Our libraries are linked whole into every marked program that links them (and only those it
# links, directly or through another library), so no self-registering component is dropped.
function(varnos_finish)
  get_property(libs GLOBAL PROPERTY VARNOS_LIBRARIES)
  get_property(programs GLOBAL PROPERTY VARNOS_PROGRAMS)
  list(JOIN libs "," joined)
  if(NOT VARNOS_SHARED)
    foreach(p IN LISTS programs)
      set_property(TARGET ${p} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${joined}")
    endforeach()
  endif()
  # Tests may read the packed sample content (VARNOS_ASSETS_DIR).
  get_property(tests GLOBAL PROPERTY VARNOS_TEST_PROGRAMS)
  if(TARGET assets)
    foreach(t IN LISTS tests)
      add_dependencies(${t} assets)
    endforeach()
  endif()
endfunction()
