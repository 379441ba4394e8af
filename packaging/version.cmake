# Writes the source of versionText() with the version and the checkout's git commit, if any. Run at
# every build; the file is rewritten only when its text changes, so nothing relinks needlessly.
# Inputs: SOURCE_DIR, VERSION, OUT.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
set(text "velmora ${VERSION}")
if(NOT failed AND commit)
  execute_process(COMMAND git -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(changes)
    string(APPEND commit ", with local changes")
  endif()
  string(APPEND text " (commit ${commit})")
endif()
file(CONFIGURE OUTPUT "${OUT}" CONTENT "#include \"version.h\"

namespace velmora {

const char* versionText() { return \"@text@\"; }

}  // namespace velmora
" @ONLY)
