# The check that each file of a unity batch still compiles on its own: a file that only compiles
# thanks to a neighbour before it in its batch (an include it lacks) would pass the build until the
# batches shift. Each such file of src/ and platform/ is compiled alone, syntax only (no code is
# generated), with its target's flags; a stamp and the file's dependencies keep the result, so a
# check repeats only for a file whose own text or headers changed. The CTest entry
# `compiles_alone` builds the check. The first file of a batch is compiled alone by the build
# itself.
#
# Parsing the standard library's headers was most of a check's time, so each is forced in first,
# precompiled once per target with the check's own flags: the standard headers that the files of
# src/ and platform/ include. The check therefore no longer sees a file that lacks an include of a
# standard header only (a neighbour's <string>, say); a project header it lacks still fails it.
set(_NRV_ALONE_ROOTS ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform)

# The standard headers the files include (a header missing here is only parsed by the file itself).
set(_NRV_ALONE_STANDARD)
foreach(root IN LISTS _NRV_ALONE_ROOTS)
  file(GLOB_RECURSE found ${root}/*.cpp ${root}/*.h)
  foreach(file IN LISTS found)
    file(STRINGS "${file}" lines REGEX "^#include <[a-z_]+>")
    list(APPEND _NRV_ALONE_STANDARD ${lines})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _NRV_ALONE_STANDARD)
list(SORT _NRV_ALONE_STANDARD)
list(JOIN _NRV_ALONE_STANDARD "\n" _NRV_ALONE_STANDARD)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(_NRV_ALONE_PCH_SUFFIX .pch)  # what clang looks for beside a header given with -include
else()
  set(_NRV_ALONE_PCH_SUFFIX .gch)
endif()

set(_NRV_IMPLICIT)
foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" dir "${dir}")
  list(APPEND _NRV_IMPLICIT "${dir}")
endforeach()
list(JOIN _NRV_IMPLICIT "|" _NRV_IMPLICIT)
set(_NRV_IMPLICIT "^(${_NRV_IMPLICIT}|)$")

# Called by the batcher for each file it puts after another in a batch of the target.
function(nrv_check_alone target file)
  if(NRV_FUZZ)
    return()  # the fuzz build runs no suite; its libraries share files
  endif()
  set(checked FALSE)
  foreach(root IN LISTS _NRV_ALONE_ROOTS)
    cmake_path(IS_PREFIX root "${file}" NORMALIZE under)
    if(under)
      set(checked TRUE)
    endif()
  endforeach()
  if(NOT checked)
    return()
  endif()
  file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${file}")
  set(stamp "${PROJECT_BINARY_DIR}/compiles_alone/${relative}.ok")
  get_property(stamps GLOBAL PROPERTY _NRV_ALONE_STAMPS)
  if(stamp IN_LIST stamps)
    return()  # a file of two targets is checked once
  endif()
  # The compiler's own folders stay out, as in the build's commands (#include_next needs them
  # last); empty entries of the imported packages too.
  set(prop "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,${_NRV_IMPLICIT}>")
  set(includes "$<$<BOOL:${prop}>:-I$<JOIN:${prop},;-I>>")
  set(prop "$<FILTER:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>,INCLUDE,.>")
  set(definitions "$<$<BOOL:${prop}>:-D$<JOIN:${prop},;-D>>")
  set(options "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>")
  # The target's standard headers, precompiled where the compiler finds them for -include.
  set(standard "${PROJECT_BINARY_DIR}/compiles_alone/standard/${target}/standard.h")
  set(precompiled "${standard}${_NRV_ALONE_PCH_SUFFIX}")
  get_property(made GLOBAL PROPERTY _NRV_ALONE_PRECOMPILED)
  if(NOT precompiled IN_LIST made)
    file(CONFIGURE OUTPUT "${standard}" CONTENT "${_NRV_ALONE_STANDARD}\n" @ONLY)
    add_custom_command(
      OUTPUT "${precompiled}"
      COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} "${includes}"
              "${definitions}" "${options}" -x c++-header "${standard}" -o "${precompiled}"
      DEPENDS "${standard}"
      COMMENT "Precompiling the standard headers for the files of ${target} alone"
      COMMAND_EXPAND_LISTS VERBATIM)
    set_property(GLOBAL APPEND PROPERTY _NRV_ALONE_PRECOMPILED "${precompiled}")
  endif()
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} "${includes}"
            "${definitions}" "${options}" -include "${standard}"
            -fsyntax-only -MD -MF "${stamp}.d" -MT "${stamp}" "${file}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS "${file}" "${precompiled}"
    DEPFILE "${stamp}.d"
    COMMENT "Compiling ${relative} alone"
    COMMAND_EXPAND_LISTS VERBATIM)
  set_property(GLOBAL APPEND PROPERTY _NRV_ALONE_STAMPS "${stamp}")
endfunction()

# The check's target and its CTest entry, once every batch is made.
function(nrv_compiles_alone_test)
  get_property(stamps GLOBAL PROPERTY _NRV_ALONE_STAMPS)
  if(NOT stamps)
    return()  # no batches: the build compiles every file alone
  endif()
  add_custom_target(compiles_alone DEPENDS ${stamps})
  add_test(NAME compiles_alone
           COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target compiles_alone)
endfunction()
