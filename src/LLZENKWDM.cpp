/*
 * Fills global function pointers from the driver library through an exchangeable loader. One table
 * pairs each exported name with the address of its pointer; BindDriver walks it to resolve them
 * and UseDriverLoader to clear them, so a new entry point needs its row there. DriverBound turns
 * later binds into no-ops and is set only when every lookup succeeded.
 */
#include "LLZENKWDM.h"

#include "LibraryLoader.h"

TGetNumCards GetNumCards = nullptr;
// These carry no real signature: a caller must cast one to the function's true type before calling
// it.
TDriverEntry QueryCardInfo, QueryBARBase, WaitForIRQ, COSWaitForIRQ, WDGHandleIRQ, AbortRequest, CloseCard, WDGInit,
    WDGSetTimeout, WDGSetResetDuration, WDGPet, WDGReadTemp, WDGReadStatus, WDGStart, WDGStop, EmergencyReboot,
    InPortB, OutPortB, InPort, OutPort, InPortL, OutPortL, InPortDWord, OutPortDWord, RelInPortB, RelOutPortB,
    RelInPort, RelOutPort, RelInPortL, RelOutPortL, RelInPortDWord, RelOutPortDWord;
bool DriverBound = false;

namespace {

const char* const kLibraryName = "libZENKWDM.so";

// Built at first use and returned by reference, so that UseDriverLoader can replace the loader in
// place.
std::unique_ptr<TLibraryLoader>& Loader() {
  static std::unique_ptr<TLibraryLoader> loader = std::make_unique<TSystemLibraryLoader>();
  return loader;
}

struct EntryPoint {
  const char* name;
  void** reference;
};

// Views the pointer variable as a void* slot, the type Resolve returns; this relies on function
// and data pointers sharing one representation, as POSIX systems provide.
void** Reference(TGetNumCards& entry) { return reinterpret_cast<void**>(&entry); }
void** Reference(TDriverEntry& entry) { return reinterpret_cast<void**>(&entry); }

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

const char* DriverLibraryName() { return kLibraryName; }

void BindDriver() {
  if (DriverBound) return;
  void* library = Loader()->Load(DriverLibraryName());
  // The pointers stay as they were and DriverBound stays false, so the next call tries again.
  if (!library) return;
  bool all = true;
  for (const EntryPoint& entry : kEntryPoints) {
    *entry.reference = Loader()->Resolve(library, entry.name);
    // A miss does not end the loop: with only RelOutPortDWord absent, the other 32 pointers are
    // filled, yet DriverBound stays false.
    all = all && *entry.reference != nullptr;
  }
  DriverBound = all;
  // The handle is dropped on purpose: the library stays loaded for the rest of the run.
}

void UseDriverLoader(std::unique_ptr<TLibraryLoader> loader) {
  Loader() = loader ? std::move(loader) : std::make_unique<TSystemLibraryLoader>();
  // Clears addresses obtained through the previous loader, so none of them outlasts the change.
  for (const EntryPoint& entry : kEntryPoints) *entry.reference = nullptr;
  DriverBound = false;
}
