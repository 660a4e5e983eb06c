/*
 * Points the binding at a library path under ZENKWDM_STANDIN_DIR and hands over the card count
 * through an environment variable. RestoreDriverBinding undoes both, so a test that uses either
 * calls it at the end.
 */
#include "StandInDriver.h"

#include <cstdlib>
#include <string>

#include "LLZENKWDM.h"

namespace {
const char* const kCardCountVariable = "ZENKWDM_STANDIN_CARDS";
}

const char* StandInPath(StandInLibrary library) {
  switch (library) {
    case StandInLibrary::Complete: return ZENKWDM_STANDIN_DIR "/libZENKWDM.so";
    case StandInLibrary::MissingOneEntry: return ZENKWDM_STANDIN_DIR "/libZENKWDMPartial.so";
    case StandInLibrary::Absent: break;
  }
  return ZENKWDM_STANDIN_DIR "/libZENKWDMAbsent.so";
}

void UseStandInDriver(StandInLibrary library) {
  UnbindDriverForTesting();
  SetDriverLibraryNameForTesting(StandInPath(library));
}

// The last argument makes setenv overwrite an earlier count.
void SetStandInCardCount(int count) { setenv(kCardCountVariable, std::to_string(count).c_str(), 1); }

void RestoreDriverBinding() {
  UnbindDriverForTesting();
  SetDriverLibraryNameForTesting(nullptr);
  unsetenv(kCardCountVariable);
}
