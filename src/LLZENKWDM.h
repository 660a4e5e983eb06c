#pragma once
// Binds the board maker's driver library at run time: the program works without it.
#include <cstdint>
#include <memory>

class TLibraryLoader;

using TGetNumCards = std::int32_t (*)();
using TDriverEntry = void (*)();

// Entry points, in the order they are looked up; empty until resolved.
extern TGetNumCards GetNumCards;
extern TDriverEntry QueryCardInfo, QueryBARBase, WaitForIRQ, COSWaitForIRQ, WDGHandleIRQ, AbortRequest, CloseCard,
    WDGInit, WDGSetTimeout, WDGSetResetDuration, WDGPet, WDGReadTemp, WDGReadStatus, WDGStart, WDGStop,
    EmergencyReboot, InPortB, OutPortB, InPort, OutPort, InPortL, OutPortL, InPortDWord, OutPortDWord, RelInPortB,
    RelOutPortB, RelInPort, RelOutPort, RelInPortL, RelOutPortL, RelInPortDWord, RelOutPortDWord;

// True once a call of BindDriver found all 33 entry points.
extern bool DriverBound;

// Loads the library by its bare name through the loader (the system's, unless one was handed in)
// and resolves every entry point. A binding that missed anything is tried again in full by the
// next call; the library is never unloaded.
void BindDriver();

// The library's file name on this platform: a bare name, so that only the standard search applies.
const char* DriverLibraryName();

// Hands the binding another loader and starts it over unbound: every entry point empty and
// DriverBound clear (libraries loaded stay loaded). A null loader restores the system's.
// The binding owns the loader from now on.
void UseDriverLoader(std::unique_ptr<TLibraryLoader> loader);
