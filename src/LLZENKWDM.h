#pragma once
// Binds the board maker's driver library at run time: the program works without it.
#include <cstdint>

using TGetNumCards = std::int32_t (*)();
using TDriverEntry = void (*)();

// Entry points, in the order they are looked up; empty until resolved.
extern TGetNumCards GetNumCards;
extern TDriverEntry QueryCardInfo, QueryBARBase, WaitForIRQ, COSWaitForIRQ, WDGHandleIRQ, AbortRequest,
    CloseCard, WDGInit, WDGSetTimeout, WDGSetResetDuration, WDGPet, WDGReadTemp, WDGReadStatus, WDGStart,
    WDGStop, EmergencyReboot, InPortB, OutPortB, InPort, OutPort, InPortL, OutPortL, InPortDWord,
    OutPortDWord, RelInPortB, RelOutPortB, RelInPort, RelOutPort, RelInPortL, RelOutPortL, RelInPortDWord,
    RelOutPortDWord;

// True once a call of BindDriver found all 33 entry points.
extern bool DriverBound;

// Loads the library through the system's standard search and resolves every entry point. A
// binding that missed anything is tried again in full by the next call; the library is never
// unloaded.
void BindDriver();

// The library's file name on this platform.
const char* DriverLibraryName();
