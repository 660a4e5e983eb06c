#pragma once
// Points the driver binding at the stand-in libraries that the build makes in its lib folder.

enum class StandInLibrary { Complete, MissingOneEntry, Absent };

// The library's path: the complete stand-in, the one without RelOutPortDWord, or a path where
// no library lies.
const char* StandInPath(StandInLibrary library);
// Starts from the unbound state, with BindDriver loading the given stand-in.
void UseStandInDriver(StandInLibrary library);
// The number of installed cards the stand-in reports from now on.
void SetStandInCardCount(int count);
// Puts the binding back as the program has it: unbound, loading by the bare name, default count.
void RestoreDriverBinding();
