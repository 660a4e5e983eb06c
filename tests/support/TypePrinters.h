#pragma once
// How test failures show the toolkit's plain values.
#include <ostream>

#include "toolkit/FrameExtents.h"
#include "toolkit/Placement.h"
#include "toolkit/Types.h"

void PrintTo(const TRect& rect, std::ostream* os);
void PrintTo(const TFrameExtents& frame, std::ostream* os);
void PrintTo(const TSize& size, std::ostream* os);
void PrintTo(TPlacementAction action, std::ostream* os);
