/*
 * Fills a set of global function pointers from a shared library opened at run time. A table pairs
 * each symbol name with the address of its pointer, so binding and unbinding are both plain walks
 * over that table. DriverBound turns true when one walk finds every symbol, and from then on
 * BindDriver does nothing.
 */
#include "LLZENKWDM.h"

#include <dlfcn.h>

#include <string>

TGetNumCards GetNumCards = nullptr;
TDriverEntry QueryCardInfo, QueryBARBase, WaitForIRQ, COSWaitForIRQ, WDGHandleIRQ, AbortRequest, CloseCard, WDGInit,
    WDGSetTimeout, WDGSetResetDuration, WDGPet, WDGReadTemp, WDGReadStatus, WDGStart, WDGStop, EmergencyReboot,
    InPortB, OutPortB, InPort, OutPort, InPortL, OutPortL, InPortDWord, OutPortDWord, RelInPortB, RelOutPortB,
    RelInPort, RelOutPort, RelInPortL, RelOutPortL, RelInPortDWord, RelOutPortDWord;
bool DriverBound = false;

namespace {

const char* const kLibraryName = "libZENKWDM.so";
std::string libraryName = kLibraryName;

struct EntryPoint {
  const char* name;
  void** reference;
};

// The overloads give both pointer types the one form dlsym's result can be stored through.
void** Reference(TGetNumCards& entry) { return reinterpret_cast<void**>(&entry); }
void** Reference(TDriverEntry& entry) { return reinterpret_cast<void**>(&entry); }

// A new entry point needs a row here as well as its global: a pointer without a row stays null and
// does not count towards DriverBound.
const EntryPoint kEntryPoints[] = {
    {"GetNumCards", Reference(GetNumCards)},
    {"QueryCardInfo", Reference(QueryCardInfo)},
    {"QueryBARBase", Reference(QueryBARBase)},
    {"WaitForIRQ", Reference(WaitForIRQ)},
    {"COSWaitForIRQ", Reference(COSWaitForIRQ)},
    {"WDGHandleIRQ", Reference(WDGHandleIRQ)},
    {"AbortRequest", Reference(AbortRequest)},
    {"CloseCard", Reference(CloseCard)},
    {"WDGInit", Reference(WDGInit)},
    {"WDGSetTimeout", Reference(WDGSetTimeout)},
    {"WDGSetResetDuration", Reference(WDGSetResetDuration)},
    {"WDGPet", Reference(WDGPet)},
    {"WDGReadTemp", Reference(WDGReadTemp)},
    {"WDGReadStatus", Reference(WDGReadStatus)},
    {"WDGStart", Reference(WDGStart)},
    {"WDGStop", Reference(WDGStop)},
    {"EmergencyReboot", Reference(EmergencyReboot)},
    {"InPortB", Reference(InPortB)},
    {"OutPortB", Reference(OutPortB)},
    {"InPort", Reference(InPort)},
    {"OutPort", Reference(OutPort)},
    {"InPortL", Reference(InPortL)},
    {"OutPortL", Reference(OutPortL)},
    {"InPortDWord", Reference(InPortDWord)},
    {"OutPortDWord", Reference(OutPortDWord)},
    {"RelInPortB", Reference(RelInPortB)},
    {"RelOutPortB", Reference(RelOutPortB)},
    {"RelInPort", Reference(RelInPort)},
    {"RelOutPort", Reference(RelOutPort)},
    {"RelInPortL", Reference(RelInPortL)},
    {"RelOutPortL", Reference(RelOutPortL)},
    {"RelInPortDWord", Reference(RelInPortDWord)},
    {"RelOutPortDWord", Reference(RelOutPortDWord)},
};

}  // namespace

// The pointer looks into libraryName, so it holds only until the name is next assigned.
const char* DriverLibraryName() { return libraryName.c_str(); }

void BindDriver() {
  if (DriverBound) return;
  // A bare name makes dlopen use the system's standard search only (never the current directory).
  void* library = dlopen(DriverLibraryName(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  bool all = true;
  // The walk goes on past a missing symbol, so after a partial binding some pointers are set while
  // DriverBound is still false. Test DriverBound, not a single pointer, to learn whether the whole
  // set is there.
  for (const EntryPoint& entry : kEntryPoints) {
    *entry.reference = dlsym(library, entry.name);
    all = all && *entry.reference != nullptr;
  }
  DriverBound = all;
  // The handle is dropped on purpose: the library stays loaded for the rest of the run.
}

void SetDriverLibraryNameForTesting(const char* name) { libraryName = name ? name : kLibraryName; }

void UnbindDriverForTesting() {
  // BindDriver leaves the pointers alone when dlopen fails, so without this loop those of an
  // earlier library would survive into the next case.
  for (const EntryPoint& entry : kEntryPoints) *entry.reference = nullptr;
  DriverBound = false;
}
