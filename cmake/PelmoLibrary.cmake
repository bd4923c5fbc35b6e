# pelmo_library(<dir-name> [TARGET <name>] [DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...] [QT])
#
# One static library per folder under libs/: sources in src/, public headers in
# include/, GoogleTest cases in tests/ (each test case runs in its own process).
# TARGET names the target where the folder's name is one CMake reserves
# ("install"); the alias stays pelmo::<folder>.
function(pelmo_library dir_name)
  cmake_parse_arguments(ARG "QT" "TARGET" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  string(REPLACE "-" "_" alias ${dir_name})
  set(target ${alias})
  if(ARG_TARGET)
    set(target ${ARG_TARGET})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${target} STATIC ${sources})
  add_library(pelmo::${alias} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                       PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(NOT ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
  set_property(GLOBAL APPEND PROPERTY PELMO_LIBRARIES ${target})
  pelmo_tests(${target} ${CMAKE_CURRENT_SOURCE_DIR}/tests DEPS ${target} ${ARG_TEST_DEPS})
endfunction()

# pelmo_tests(<target> <folder> DEPS ...): one test executable from <folder>/*.cpp.
function(pelmo_tests target folder)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT PELMO_BUILD_TESTS OR NOT EXISTS ${folder})
    return()
  endif()
  # SOURCES: the test files when they are not the folder's own *.cpp.
  if(ARG_SOURCES)
    set(test_sources ${ARG_SOURCES})
  else()
    file(GLOB test_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  if(NOT test_sources)
    return()
  endif()
  add_executable(${target}_tests ${test_sources})
  # No test declares Qt meta-objects of its own.
  set_target_properties(${target}_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${target}_tests PRIVATE ${ARG_DEPS} pelmo::testing GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target}_tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PELMO_LOG=info")
endfunction()

# pelmo_build_path(<NAME> <path>): a path of this build (a fixture folder, a
# helper program, the screenshot folder) that tests and benchmarks read as the
# macro NAME from "pelmo_build_paths.h". The paths stay off the compilers'
# command lines: a clone in another folder then reuses the cached objects of
# every file but the few that include the header.
function(pelmo_build_path name value)
  set_property(GLOBAL APPEND PROPERTY PELMO_BUILD_PATHS "#define ${name} \"${value}\"")
endfunction()

# Writes "pelmo_build_paths.h" once every folder has named its paths.
function(pelmo_write_build_paths)
  get_property(lines GLOBAL PROPERTY PELMO_BUILD_PATHS)
  list(REMOVE_DUPLICATES lines)
  list(SORT lines)
  list(JOIN lines "\n" body)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/generated/pelmo_build_paths.h
       CONTENT "#pragma once\n// Paths of this build, written by CMake (pelmo_build_path).\n${body}\n")
endfunction()

