#pragma once
#include <functional>

// A few pieces of start-up work that need no window: each runs on a thread of its own from the
// moment it is handed over, beside the other work and the main thread building the windows.
// Whoever needs a result waits for it where it is first used; hand over a packaged task, whose
// future also carries what it throws (work that throws otherwise ends the program). The
// program's end waits for work still under way.
void RunAhead(std::function<void()> work);
