#pragma once
// Hands the driver binding a loader of the tests' own: it records what the binding asks for and
// loads, for the library's bare name, one of the stand-in libraries the build makes in its lib
// folder.
#include <string>
#include <vector>

#include "LibraryLoader.h"

enum class StandInLibrary { Complete, MissingOneEntry, Absent };

// The library's path: the complete stand-in, the one without RelOutPortDWord, or a path where
// no library lies.
const char* StandInPath(StandInLibrary library);

class StandInLoader : public TLibraryLoader {
 public:
  explicit StandInLoader(StandInLibrary library) : Library(library) {}
  void* Load(const char* name) override;
  void* Resolve(void* library, const char* entry) override;

  StandInLibrary Library;                     // what a load of the bare name gets from now on
  std::vector<std::string> Loaded, Resolved;  // every name asked for, in order
};

// Starts the binding over, unbound, with a stand-in loader (owned by the binding) that it returns.
StandInLoader& UseStandInDriver(StandInLibrary library);
// The number of installed cards the stand-in reports from now on.
void SetStandInCardCount(int count);
// Puts the binding back as the program has it: unbound, the system's loader, default count.
void RestoreDriverBinding();
