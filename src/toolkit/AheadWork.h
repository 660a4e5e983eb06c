#pragma once
#include <functional>

// Start-up work that needs no window: each runs on a thread of its own from the moment it is
// handed over, beside the other work and the main thread building the windows. Whoever needs a
// result waits for it where it is first used (a packaged task's future, for instance). The
// program's end waits for work still under way.
void RunAhead(std::function<void()> work);
