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
  if(PELMO_UNITY_LIBRARIES)
    pelmo_unity(${target})
  endif()
  pelmo_tests(${target} ${CMAKE_CURRENT_SOURCE_DIR}/tests DEPS ${target} ${ARG_TEST_DEPS})
endfunction()

# pelmo_tests(<target> <folder> DEPS ... [DISCOVER ...]): one test executable from
# <folder>/*.cpp; DISCOVER adds to pelmo_discover_tests' arguments.
function(pelmo_tests target folder)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;DISCOVER" ${ARGN})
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
  pelmo_unity(${target}_tests)
  target_link_libraries(${target}_tests PRIVATE ${ARG_DEPS} pelmo::testing GTest::gtest_main GTest::gmock)
  pelmo_discover_tests(${target}_tests ENVIRONMENT QT_QPA_PLATFORM=offscreen PELMO_LOG=info
    ${ARG_DISCOVER})
endfunction()

# pelmo_discover_tests(<target> [TEST_PREFIX <prefix>] [ENVIRONMENT <name=value>...]
#                      [TIMEOUT <seconds>] [RESOURCE_LOCK <name>] [COST <n>]
#                      [CASES <regex> TIMEOUT <seconds>]...)
#
# One ctest test per GoogleTest case of <target>, found when ctest runs. Each
# CASES entry gives the cases whose names match <regex> a limit of their own.
# COST puts the tests before the others when ctest runs them side by side
# (tests that hold a lock run one at a time: started last, they would run
# alone at the end).
# The properties are set after discovery by a file of their own: given to
# gtest_discover_tests, an environment of several variables would split into
# several arguments and shift every property after it. Each call's properties
# are also written to test-properties.json, which scripts/check-test-properties
# compares with what ctest reports.
function(pelmo_discover_tests target)
  set(cases "")
  set(rest "${ARGN}")
  while(TRUE)
    list(FIND rest CASES at)
    if(at EQUAL -1)
      break()
    endif()
    math(EXPR regex_at "${at} + 1")
    math(EXPR keyword_at "${at} + 2")
    math(EXPR seconds_at "${at} + 3")
    list(GET rest ${regex_at} regex)
    list(GET rest ${keyword_at} keyword)
    list(GET rest ${seconds_at} seconds)
    if(NOT keyword STREQUAL "TIMEOUT")
      message(FATAL_ERROR "pelmo_discover_tests: CASES ${regex} takes TIMEOUT <seconds>")
    endif()
    list(APPEND cases "${regex}" ${seconds})
    list(REMOVE_AT rest ${at} ${regex_at} ${keyword_at} ${seconds_at})
  endwhile()
  cmake_parse_arguments(ARG "" "TEST_PREFIX;TIMEOUT;RESOURCE_LOCK;COST" "ENVIRONMENT" ${rest})
  string(MAKE_C_IDENTIFIER "${target}_${ARG_TEST_PREFIX}" call)
  set(prefix_argument "")
  if(ARG_TEST_PREFIX)
    set(prefix_argument TEST_PREFIX "${ARG_TEST_PREFIX}")
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    ${prefix_argument}
    TEST_LIST ${call}_cases)

  set(properties "")
  set(expected "{}")
  if(ARG_ENVIRONMENT)
    list(JOIN ARG_ENVIRONMENT ";" environment)
    string(APPEND properties " ENVIRONMENT [==[${environment}]==]")
    set(names "")
    foreach(entry IN LISTS ARG_ENVIRONMENT)
      pelmo_json_string(entry "${entry}")
      string(APPEND names "${entry},")
    endforeach()
    string(REGEX REPLACE ",$" "" names "${names}")
    string(JSON expected SET "${expected}" ENVIRONMENT "[${names}]")
  endif()
  if(ARG_TIMEOUT)
    string(APPEND properties " TIMEOUT ${ARG_TIMEOUT}")
    string(JSON expected SET "${expected}" TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_COST)
    string(APPEND properties " COST ${ARG_COST}")
    string(JSON expected SET "${expected}" COST ${ARG_COST})
  endif()
  if(ARG_RESOURCE_LOCK)
    string(APPEND properties " RESOURCE_LOCK [==[${ARG_RESOURCE_LOCK}]==]")
    string(JSON expected SET "${expected}" RESOURCE_LOCK "[\"${ARG_RESOURCE_LOCK}\"]")
  endif()
  set(script "if(${call}_cases)\n")
  if(properties)
    string(APPEND script "  set_tests_properties(\${${call}_cases} PROPERTIES${properties})\n")
  endif()
  set(case_list "[]")
  set(index 0)
  while(cases)
    list(POP_FRONT cases regex seconds)
    string(APPEND script "  foreach(name IN LISTS ${call}_cases)\n"
                         "    if(name MATCHES [==[${regex}]==])\n"
                         "      set_tests_properties(\${name} PROPERTIES TIMEOUT ${seconds})\n"
                         "    endif()\n"
                         "  endforeach()\n")
    string(JSON case_list SET "${case_list}" ${index} "{}")
    pelmo_json_string(regex_json "${regex}")
    string(JSON case_list SET "${case_list}" ${index} regex "${regex_json}")
    string(JSON case_list SET "${case_list}" ${index} TIMEOUT ${seconds})
    math(EXPR index "${index} + 1")
  endwhile()
  string(APPEND script "endif()\n")
  set(script_file ${CMAKE_CURRENT_BINARY_DIR}/${call}_properties.cmake)
  file(WRITE ${script_file} "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script_file})

  set(call_json "{}")
  string(JSON call_json SET "${call_json}" executable "\"$<TARGET_FILE:${target}>\"")
  string(JSON call_json SET "${call_json}" prefix "\"${ARG_TEST_PREFIX}\"")
  string(JSON call_json SET "${call_json}" properties "${expected}")
  string(JSON call_json SET "${call_json}" cases "${case_list}")
  set_property(GLOBAL APPEND PROPERTY PELMO_TEST_CALLS "${call_json}")
endfunction()

# pelmo_json_string(<variable> <text>): <text> as a JSON string.
function(pelmo_json_string variable text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Writes test-properties.json: what each pelmo_discover_tests call asks of its
# tests, for scripts/check-test-properties.
function(pelmo_write_test_properties)
  get_property(calls GLOBAL PROPERTY PELMO_TEST_CALLS)
  list(JOIN calls ",\n" body)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/test-properties.json CONTENT "[\n${body}\n]\n")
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

# The tests compile in batches: each batch is one translation unit that
# includes up to PELMO_UNITY_BATCH test files of one folder, so the headers they
# share (the test framework, Qt, the fixtures, the bridges) are read and their
# templates made once per batch rather than once per file. The batch files name
# their sources relative to themselves, so the compiler cache still matches a
# clone in another folder. A file listed in PELMO_UNITY_ALONE (a glob per entry)
# compiles on its own. Off: -DPELMO_UNITY_BATCH=1.
set(PELMO_UNITY_BATCH 8 CACHE STRING "Test files compiled together in one translation unit")
# A batch takes 2-3 GB to compile: as many at once as the memory holds.
cmake_host_system_information(RESULT pelmo_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR pelmo_batch_jobs "${pelmo_memory_mb} / 3000")
if(pelmo_batch_jobs LESS 1)
  set(pelmo_batch_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS pelmo_batches=${pelmo_batch_jobs})

# The libraries' own files compile in batches as well, so each batch reads and
# instantiates the headers they share (the records, the HTTP client, logging)
# once: a cold build of the libraries takes about half the time, the fuzz
# build's sanitized ones too. A change to one file recompiles its batch;
# -DPELMO_UNITY_LIBRARIES=OFF compiles them one by one.
# A pattern of the includes that bring in "pelmo_build_paths.h": the header
# itself and the test helpers' headers that include it.
function(pelmo_build_paths_includes out)
  get_property(pattern GLOBAL PROPERTY PELMO_BUILD_PATHS_INCLUDES)
  if(NOT pattern)
    set(names "pelmo_build_paths\\.h")
    file(GLOB_RECURSE headers ${PROJECT_SOURCE_DIR}/app/tests/*.hpp ${PROJECT_SOURCE_DIR}/libs/*.hpp
         ${PROJECT_SOURCE_DIR}/testing/*.hpp ${PROJECT_SOURCE_DIR}/tools/*.hpp ${PROJECT_SOURCE_DIR}/bench/*.hpp)
    foreach(header IN LISTS headers)
      file(STRINGS ${header} includes REGEX "#include \"pelmo_build_paths\\.h\"" LIMIT_COUNT 1)
      if(includes)
        get_filename_component(name ${header} NAME)
        string(REPLACE "." "\\." name ${name})
        string(APPEND names "|${name}")
      endif()
    endforeach()
    set(pattern "#include [\"<]([^\">]*/)?(${names})[\">]")
    set_property(GLOBAL PROPERTY PELMO_BUILD_PATHS_INCLUDES "${pattern}")
  endif()
  set(${out} "${pattern}" PARENT_SCOPE)
endfunction()

option(PELMO_UNITY_LIBRARIES "Compile the libraries' own files in batches as well" ON)
function(pelmo_unity target)
  if(PELMO_UNITY_BATCH LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(unity_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.batches)
  pelmo_build_paths_includes(build_paths_includes)
  set(folders "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    set(alone FALSE)
    foreach(pattern IN LISTS PELMO_UNITY_ALONE)
      if(source MATCHES "${pattern}")
        set(alone TRUE)
      endif()
    endforeach()
    # A file that hides the declarations it includes (the forwarders of the
    # libraries loaded on first use) would hide the system headers of the
    # files after it.
    file(STRINGS ${source} hides REGEX "^#pragma GCC visibility push" LIMIT_COUNT 1)
    if(alone OR hides)
      continue()
    endif()
    # The files that read this build's paths differ from one clone to the
    # next: they batch among themselves, so a clone elsewhere still finds the
    # other batches in the compiler cache.
    file(STRINGS ${source} paths REGEX "${build_paths_includes}" LIMIT_COUNT 1)
    get_filename_component(folder ${source} DIRECTORY)
    if(paths)
      string(APPEND folder "+paths")
    endif()
    string(MD5 key ${folder})
    list(APPEND folders ${key})
    list(APPEND "files_${key}" ${source})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(index 0)
  foreach(key IN LISTS folders)
    list(SORT files_${key})
    list(LENGTH files_${key} count)
    if(count LESS 2)
      continue()
    endif()
    # Batches of even size: 9 files make 5 + 4, not 8 + 1.
    math(EXPR batches "(${count} + ${PELMO_UNITY_BATCH} - 1) / ${PELMO_UNITY_BATCH}")
    math(EXPR per_batch "(${count} + ${batches} - 1) / ${batches}")
    set(content "")
    set(in_batch 0)
    set(position 0)
    foreach(file IN LISTS files_${key})
      file(RELATIVE_PATH relative ${unity_dir} ${file})
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR in_batch "${in_batch} + 1")
      math(EXPR position "${position} + 1")
      if(in_batch EQUAL per_batch OR position EQUAL count)
        set(batch_file ${unity_dir}/batch_${index}.cpp)
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "${content}" @ONLY)
        target_sources(${target} PRIVATE ${batch_file})
        set_source_files_properties(${batch_file} TARGET_DIRECTORY ${target} PROPERTIES
          COMPILE_OPTIONS "-Wno-subobject-linkage")
        math(EXPR index "${index} + 1")
        set(content "")
        set(in_batch 0)
      endif()
    endforeach()
    set_source_files_properties(${files_${key}} TARGET_DIRECTORY ${target} PROPERTIES
      HEADER_FILE_ONLY ON)
  endforeach()
  if(index GREATER 0)
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE pelmo_batches)
  endif()
endfunction()

# CMake's compile database lists each batch, not the files it includes: after
# each configure (which writes build.ninja) `scripts/batches database` adds an
# entry for every file of a batch, with that batch's flags, so that an editor
# finds the flags of each file in compile_commands.json.
function(pelmo_compile_database)
  if(NOT CMAKE_EXPORT_COMPILE_COMMANDS OR NOT CMAKE_GENERATOR STREQUAL "Ninja")
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/compile_database.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/batches database ${PROJECT_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${PROJECT_BINARY_DIR}/build.ninja ${PROJECT_SOURCE_DIR}/scripts/batches
    COMMENT "Listing each file of the batches in compile_commands.json" VERBATIM)
  add_custom_target(compile_database ALL DEPENDS ${stamp})
endfunction()

# The compiled markup: qmlcachegen writes one C++ file per QML or JavaScript file,
# each in a namespace of its own, and each pays about 2.5 s for the Qt headers
# before its own code. They compile PELMO_MARKUP_BATCH to a translation unit,
# with line tables only (nobody steps through generated bindings; backtraces
# still name the file). The batch files name their sources relative to
# themselves, so the compiler cache still matches a clone in another folder.
set(PELMO_MARKUP_BATCH 12 CACHE STRING "Compiled markup files in one translation unit (1: each alone)")
function(pelmo_unity_markup target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/.*_(qml|js|mjs)\\.cpp$")
  list(SORT sources)
  list(LENGTH sources count)
  if(PELMO_MARKUP_BATCH LESS 2 OR count LESS 2)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-g1")
    return()
  endif()
  set(unity_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.markup_batches)
  math(EXPR batches "(${count} + ${PELMO_MARKUP_BATCH} - 1) / ${PELMO_MARKUP_BATCH}")
  math(EXPR per_batch "(${count} + ${batches} - 1) / ${batches}")
  set(index 0)
  set(content "")
  set(members "")
  set(position 0)
  foreach(file IN LISTS sources)
    file(RELATIVE_PATH relative ${unity_dir} ${file})
    string(APPEND content "#include \"${relative}\"\n")
    list(APPEND members ${file})
    math(EXPR position "${position} + 1")
    list(LENGTH members in_batch)
    if(in_batch EQUAL per_batch OR position EQUAL count)
      set(batch_file ${unity_dir}/batch_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch_file} CONTENT "${content}" @ONLY)
      target_sources(${target} PRIVATE ${batch_file})
      # The generated files must exist before the batch that includes them compiles.
      set_source_files_properties(${batch_file} TARGET_DIRECTORY ${target} PROPERTIES
        COMPILE_OPTIONS "-g1" OBJECT_DEPENDS "${members}")
      math(EXPR index "${index} + 1")
      set(content "")
      set(members "")
    endif()
  endforeach()
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# pelmo_precompile(<target> <qt|tests>): the target's files start from the
# precompiled set cmake/pch/<set>.hpp (Qt, the standard library, the records
# and, for tests, the test framework), parsed once for the target instead of
# once per file. Only targets that link Qt use it. Off: -DPELMO_PRECOMPILE=OFF.
option(PELMO_PRECOMPILE "Precompile the headers that the Qt targets share" ON)
function(pelmo_precompile target set)
  if(PELMO_PRECOMPILE)
    # Named in angle brackets, so that the generated header that includes it
    # holds no folder of this clone (the compiler cache keys on its contents).
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${target} PRIVATE "<pch/${set}.hpp>")
  endif()
endfunction()

# Test code (the test programs, the probes they start, the shared test
# support and the developer harness that its tests drive) compiles at -O1 with line tables only: about half the compile time
# of -O2 -g, and backtraces still name file and line. The program and the
# libraries that the tests exercise keep the build type's flags, and so do the
# benchmarks' own reference code (only their debug info is trimmed, in bench/).
set(PELMO_TEST_CODE_FLAGS "-O1;-g1" CACHE STRING "Extra flags of test code in RelWithDebInfo builds")
function(pelmo_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    pelmo_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(pelmo_flag_test_code)
  pelmo_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "EXECUTABLE|STATIC_LIBRARY" AND target MATCHES "(_tests|_probe|_shots|^pelmo_testing.*|^pelmo-dev)$")
      target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:${PELMO_TEST_CODE_FLAGS}>")
    endif()
  endforeach()
endfunction()
