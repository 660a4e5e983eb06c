// Which frame reports a form believes: those the window system gives while it maps a window
// can be transient or nonsense, and must never resize the window they describe.
#include <gtest/gtest.h>

#include <ostream>

#include "toolkit/FrameExtents.h"

namespace {

struct FrameReport {
  const char* what;
  TRect outer, inner;  // as reported: the frame's rectangle and the client area's
  bool believed;
};

void PrintTo(const FrameReport& report, std::ostream* os) { *os << report.what; }

class FrameReportTest : public ::testing::TestWithParam<FrameReport> {};

TEST_P(FrameReportTest, OnlyABelievableFrameIsTaken) {
  const FrameReport& report = GetParam();
  const TFrameExtents frame = FrameBetween(report.outer, report.inner);
  EXPECT_EQ(PlausibleFrame(frame, report.inner.Width(), report.inner.Height()), report.believed);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FrameReportTest,
    ::testing::Values(
        FrameReport{"settled tool window frame", Bounds(216, 197, 196, 283), Bounds(217, 217, 194, 262), true},
        FrameReport{"no frame at all", Bounds(0, 0, 194, 262), Bounds(0, 0, 194, 262), true},
        FrameReport{"transient one pixel frame", Bounds(216, 197, 1, 1), Bounds(217, 217, 194, 262), false},
        FrameReport{"frame inside the client area", Bounds(220, 220, 190, 250), Bounds(217, 217, 194, 262), false},
        FrameReport{"frame wider than the window", Bounds(0, 0, 600, 300), Bounds(200, 20, 194, 262), false}),
    [](const ::testing::TestParamInfo<FrameReport>& instance) {
      std::string name = instance.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(FrameExtentsTest, SidesAddUpAcrossAndDown) {
  const TFrameExtents frame = FrameBetween(Bounds(10, 20, 200, 300), Bounds(12, 45, 194, 272));
  EXPECT_EQ(frame, (TFrameExtents{2, 25, 4, 3}));
  EXPECT_EQ(frame.Width(), 6);
  EXPECT_EQ(frame.Height(), 28);
}

}  // namespace
