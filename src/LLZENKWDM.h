#pragma once
// Binds the board maker's driver library at run time: the program works without it.
#include <cstdint>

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

// Loads the library through the system's standard search and resolves every entry point. A
// binding that missed anything is tried again in full by the next call; the library is never
// unloaded.
void BindDriver();

// The library's file name on this platform: a bare name, so that only the standard search applies
// (unless a test named another library).
const char* DriverLibraryName();

// Testing seam. The standard search cannot be steered from inside a running process (the loader
// reads LD_LIBRARY_PATH at start-up), and a complete binding is final for the run. So that one test
// process can bind a complete, a partial and an absent library in turn, tests name the library by
// its path and return to the unbound state between cases. BindDriver itself is unchanged.
// A null name restores the bare name.
void SetDriverLibraryNameForTesting(const char* name);
// Empties every entry-point reference and clears DriverBound; loaded libraries stay loaded.
void UnbindDriverForTesting();
