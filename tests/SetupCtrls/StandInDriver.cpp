#include "StandInDriver.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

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

void* StandInLoader::Load(const char* name) {
  Loaded.push_back(name);
  return name == std::string(DriverLibraryName()) ? dlopen(StandInPath(Library), RTLD_NOW | RTLD_LOCAL) : nullptr;
}

void* StandInLoader::Resolve(void* library, const char* entry) {
  Resolved.push_back(entry);
  return dlsym(library, entry);
}

StandInLoader& UseStandInDriver(StandInLibrary library) {
  auto loader = std::make_unique<StandInLoader>(library);
  StandInLoader& used = *loader;
  UseDriverLoader(std::move(loader));
  return used;
}

// The last argument makes setenv overwrite an earlier count.
void SetStandInCardCount(int count) { setenv(kCardCountVariable, std::to_string(count).c_str(), 1); }

void RestoreDriverBinding() {
  UseDriverLoader(nullptr);
  unsetenv(kCardCountVariable);
}
