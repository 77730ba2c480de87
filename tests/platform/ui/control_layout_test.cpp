#include "platform/ui/control_layout.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::ControlKind;
using platform::ui::ControlLayout;
using platform::ui::ControlTemplate;
using platform::ui::DialogTemplate;

// Base units of 4 by 8: one dialog unit is one pixel each way.
const platform::ui::DialogUnits kUnits(4, 8);

ControlTemplate Control(ControlKind kind, platform::ui::DialogRect rect) { return {.kind = kind, .rect = rect}; }

ControlLayout Layout(const DialogTemplate& dialogTemplate) {
  std::vector<QRect> rects;
  for (const ControlTemplate& control : dialogTemplate.controls) rects.push_back(kUnits.ToPixels(control.rect));
  return ControlLayout(dialogTemplate, kUnits, rects);
}

// A label before an edit, and a list below them both.
const DialogTemplate kRow = {.width = 60,
                             .height = 30,
                             .controls = {Control(ControlKind::Label, {0, 0, 10, 8}),
                                          Control(ControlKind::Edit, {20, 0, 30, 12}),
                                          Control(ControlKind::ListView, {0, 16, 50, 10})}};

TEST(ControlLayoutTest, AControlTakesTheFreeRoomBesideItFirst) {
  ControlLayout layout = Layout(kRow);
  layout.Grow(0, QSize(8, 2));  // the edit stays two units off
  EXPECT_EQ(layout.Rect(0), QRect(0, 0, 18, 10));
  EXPECT_EQ(layout.Rect(1), QRect(20, 0, 30, 12));
  EXPECT_EQ(layout.Rect(2), QRect(0, 16, 50, 10));
  EXPECT_EQ(layout.DialogSize(), QSize(60, 30));
}

TEST(ControlLayoutTest, PastTheFreeRoomAStripMovesWhatLiesBeyondAndWidensWhatItCrosses) {
  ControlLayout layout = Layout(kRow);
  layout.Grow(0, QSize(15, 0));  // 8 of room, a strip of 7 at the label's right edge
  EXPECT_EQ(layout.Rect(0), QRect(0, 0, 25, 8));
  EXPECT_EQ(layout.Rect(1), QRect(27, 0, 30, 12));
  EXPECT_EQ(layout.Rect(2), QRect(0, 16, 57, 10));
  EXPECT_EQ(layout.DialogSize(), QSize(67, 30));
  layout.Grow(2, QSize(0, 6));  // the list reaches the dialog's edge: the dialog grows
  EXPECT_EQ(layout.Rect(2), QRect(0, 16, 57, 16));
  EXPECT_EQ(layout.DialogSize(), QSize(67, 36));
}

TEST(ControlLayoutTest, AGroupBoxKeepsItsMarginAndWidensWithWhatItHolds) {
  const DialogTemplate grouped = {.width = 50,
                                  .height = 30,
                                  .controls = {Control(ControlKind::GroupBox, {0, 0, 40, 20}),
                                               Control(ControlKind::Label, {3, 4, 10, 8}),
                                               Control(ControlKind::Edit, {15, 4, 22, 8})}};
  ControlLayout layout = Layout(grouped);
  layout.Grow(2, QSize(4, 0));  // the edit stands 3 inside the box: no room
  EXPECT_EQ(layout.Rect(2), QRect(15, 4, 26, 8));
  EXPECT_EQ(layout.Rect(0), QRect(0, 0, 44, 20));
  EXPECT_EQ(layout.DialogSize(), QSize(54, 30));
  EXPECT_EQ(layout.Rect(1), QRect(3, 4, 10, 8));
}

TEST(ControlLayoutTest, AHolderGrowsByWhatItsChildGrewAndTheButtonsBelowFollow) {
  const DialogTemplate holding = {.width = 44,
                                  .height = 36,
                                  .controls = {Control(ControlKind::TreeView, {2, 2, 10, 32}),
                                               Control(ControlKind::Frame, {12, 2, 30, 20}),
                                               Control(ControlKind::PushButton, {27, 26, 15, 8})}};
  ControlLayout layout = Layout(holding);
  layout.Hold(1, QSize(5, 3));
  layout.Hold(1, QSize(2, 1));  // a smaller child asks for nothing more
  EXPECT_EQ(layout.Rect(1), QRect(12, 2, 35, 23));
  EXPECT_EQ(layout.Rect(2), QRect(32, 29, 15, 8));
  EXPECT_EQ(layout.Rect(0), QRect(2, 2, 10, 35));
  EXPECT_EQ(layout.DialogSize(), QSize(49, 39));
}

TEST(ControlLayoutTest, MadeLargerTheDialogOpensRoomAtItsStretchLinesWhereTheyStandNow) {
  // The line crosses the edit; the list lies below the other line.
  DialogTemplate stretching = kRow;
  stretching.stretch = {30, 14};
  ControlLayout layout = Layout(stretching);
  layout.Grow(0, QSize(15, 0));  // a strip of 7 left of the line carries it to 37
  const ControlLayout larger = layout.Stretched(QSize(20, 5));
  EXPECT_EQ(larger.Rect(0), QRect(0, 0, 25, 8));
  EXPECT_EQ(larger.Rect(1), QRect(27, 0, 50, 12));
  EXPECT_EQ(larger.Rect(2), QRect(0, 21, 77, 10));
  EXPECT_EQ(larger.DialogSize(), QSize(87, 35));
  // The layout itself stays as it was, and a template without lines keeps its size.
  EXPECT_EQ(layout.DialogSize(), QSize(67, 30));
  EXPECT_EQ(Layout(kRow).Stretched(QSize(20, 5)).DialogSize(), QSize(60, 30));
}

}  // namespace
