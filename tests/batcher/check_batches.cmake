# Configures the fixture target and reads its unity batches: files that define the same names alike
# share a batch, and so do files that see one name of two sibling namespaces each; a file's own
# overload stays apart from a file that sees the declared one through a header, and from a file
# whose using-declaration brings another one into its namespace. Run by CTest (unity_batches) with NRV_ROOT, BUILD_DIR, GENERATOR and COMPILER.
set(build "${BUILD_DIR}/batcher-fixture")
file(REMOVE_RECURSE "${build}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${NRV_ROOT}/tests/batcher/fixture" -B "${build}"
                        -G "${GENERATOR}" -DCMAKE_CXX_COMPILER=${COMPILER} -DNRV_ROOT=${NRV_ROOT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The fixture did not configure:\n${output}")
endif()

file(GLOB batches "${build}/unity/fixture_*.cpp")
function(batch_of name out)
  foreach(batch IN LISTS batches)
    file(READ "${batch}" text)
    if(text MATCHES "/src/${name}\"")
      set(${out} "${batch}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${name} is in no batch")
endfunction()

batch_of(a_own_overload.cpp own)
batch_of(d_through_header.cpp shown)
if(own STREQUAL shown)
  message(FATAL_ERROR "A file's own PropertyGet(const char*) shares a batch with a file that "
                      "calls the PropertyGet its header's header declares: ${own}")
endif()

batch_of(b_module_one.cpp one)
batch_of(c_module_two.cpp two)
if(NOT one STREQUAL two)
  message(FATAL_ERROR "Files with their own kProc and the same using-declarations and aliases "
                      "were put apart: ${one}, ${two}")
endif()
file(READ "${one}" text)
if(NOT text MATCHES "#define kProc kProc_[0-9]+\n#include \"[^\"]*/b_module_one.cpp\"")
  message(FATAL_ERROR "kProc is not renamed around b_module_one.cpp:\n${text}")
endif()

batch_of(e_sibling_one.cpp one)
batch_of(f_sibling_two.cpp two)
if(NOT one STREQUAL two)
  message(FATAL_ERROR "Files that see one of two sibling namespaces declaring Reset each were "
                      "put apart: ${one}, ${two}")
endif()

batch_of(g_using_declaration.cpp brought)
batch_of(h_own_quoted.cpp own)
if(brought STREQUAL own)
  message(FATAL_ERROR "A file's own Quoted shares a batch with a file whose using-declaration "
                      "brings another Quoted into the same namespace: ${own}")
endif()
