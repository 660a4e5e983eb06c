#include "LLZENKWDM.h"

#include <dlfcn.h>

#include <utility>

TGetNumCards GetNumCards = nullptr;
TDriverEntry QueryCardInfo, QueryBARBase, WaitForIRQ, COSWaitForIRQ, WDGHandleIRQ, AbortRequest, CloseCard,
    WDGInit, WDGSetTimeout, WDGSetResetDuration, WDGPet, WDGReadTemp, WDGReadStatus, WDGStart, WDGStop,
    EmergencyReboot, InPortB, OutPortB, InPort, OutPort, InPortL, OutPortL, InPortDWord, OutPortDWord,
    RelInPortB, RelOutPortB, RelInPort, RelOutPort, RelInPortL, RelOutPortL, RelInPortDWord, RelOutPortDWord;
bool DriverBound = false;

namespace {

void** EntrySlot(TGetNumCards& entry) { return reinterpret_cast<void**>(&entry); }
void** EntrySlot(TDriverEntry& entry) { return reinterpret_cast<void**>(&entry); }

}  // namespace

const char* DriverLibraryName() { return "libZENKWDM.so"; }

void BindDriver() {
  if (DriverBound) return;
  // A bare name makes dlopen use the system's standard search only (never the current directory).
  void* library = dlopen(DriverLibraryName(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  const std::pair<const char*, void**> entries[] = {
      {"GetNumCards", EntrySlot(GetNumCards)},
      {"QueryCardInfo", EntrySlot(QueryCardInfo)},
      {"QueryBARBase", EntrySlot(QueryBARBase)},
      {"WaitForIRQ", EntrySlot(WaitForIRQ)},
      {"COSWaitForIRQ", EntrySlot(COSWaitForIRQ)},
      {"WDGHandleIRQ", EntrySlot(WDGHandleIRQ)},
      {"AbortRequest", EntrySlot(AbortRequest)},
      {"CloseCard", EntrySlot(CloseCard)},
      {"WDGInit", EntrySlot(WDGInit)},
      {"WDGSetTimeout", EntrySlot(WDGSetTimeout)},
      {"WDGSetResetDuration", EntrySlot(WDGSetResetDuration)},
      {"WDGPet", EntrySlot(WDGPet)},
      {"WDGReadTemp", EntrySlot(WDGReadTemp)},
      {"WDGReadStatus", EntrySlot(WDGReadStatus)},
      {"WDGStart", EntrySlot(WDGStart)},
      {"WDGStop", EntrySlot(WDGStop)},
      {"EmergencyReboot", EntrySlot(EmergencyReboot)},
      {"InPortB", EntrySlot(InPortB)},
      {"OutPortB", EntrySlot(OutPortB)},
      {"InPort", EntrySlot(InPort)},
      {"OutPort", EntrySlot(OutPort)},
      {"InPortL", EntrySlot(InPortL)},
      {"OutPortL", EntrySlot(OutPortL)},
      {"InPortDWord", EntrySlot(InPortDWord)},
      {"OutPortDWord", EntrySlot(OutPortDWord)},
      {"RelInPortB", EntrySlot(RelInPortB)},
      {"RelOutPortB", EntrySlot(RelOutPortB)},
      {"RelInPort", EntrySlot(RelInPort)},
      {"RelOutPort", EntrySlot(RelOutPort)},
      {"RelInPortL", EntrySlot(RelInPortL)},
      {"RelOutPortL", EntrySlot(RelOutPortL)},
      {"RelInPortDWord", EntrySlot(RelInPortDWord)},
      {"RelOutPortDWord", EntrySlot(RelOutPortDWord)},
  };
  bool all = true;
  for (const auto& [name, slot] : entries) {
    *slot = dlsym(library, name);
    all = all && *slot != nullptr;
  }
  DriverBound = all;
  // The handle is dropped on purpose: the library stays loaded for the rest of the run.
}
