#pragma once
#include <functional>

// Start-up work that needs no window: one worker thread runs it, in the order queued, while the
// main thread builds the windows. Whoever needs a result waits for it where it is first used (a
// packaged task's future, for instance). Work not yet started when the program ends is dropped;
// work under way is finished first.
void RunAhead(std::function<void()> work);
