# Writes the header that names the libraries' version and the commit of the sources (-P script,
# run at every build). The header changes only when the commit does, so that nothing else rebuilds.
# In: SOURCE_DIR, VERSION, OUTPUT.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD OUTPUT_VARIABLE commit
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
else()
  execute_process(COMMAND git -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes ERROR_QUIET)
  if(NOT changes STREQUAL "")
    string(APPEND commit " with changes")
  endif()
endif()
file(WRITE "${OUTPUT}.new" "#define NRV_LIBRARIES_VERSION \"${VERSION}\"\n#define NRV_BUILT_COMMIT \"${commit}\"\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
