// The arrow list's marks and the status confirmations, through the real main
// window: which slot the canvas came from, which slots differ from the card as
// last read or saved, and what a SET and a save say.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "editor/document_store.h"
#include "tests/ui/window_fixture.h"

namespace zantle::testing {
namespace {

class SlotMarksTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.Write("first.ps", ToBytes(MakeCard(1, 5))));
    ASSERT_TRUE(data_.Write("second.ps", ToBytes(MakeCard(1, 6))));
    state->AppDir = data_.Path();
    state->PaintSignature = kPaintSignature;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    LoadPaintFile(*state, *window, data_.File("first.ps"));
  }

  // The slot whose thumbnail carries the bar, -1 when none does.
  int MarkedSlot() {
    QWidget* bar = Find("slotMarkCurrent");
    if (!bar->isVisibleTo(window.get())) return -1;
    for (int slot = 0; slot < kSlots; ++slot) {
      if (Find(QStringLiteral("picArrow%1").arg(slot))->x() == bar->x()) return slot;
    }
    return -2;
  }
  // The slots whose square is shown, as a bit mask.
  unsigned ChangedSlots() {
    unsigned shown = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
      QWidget* mark = Find(QStringLiteral("slotMarkChanged%1").arg(slot));
      if (mark->isVisibleTo(window.get())) shown |= 1u << slot;
      // Right of its own thumbnail (and of the pick frame), nearer it than the next.
      EXPECT_EQ(mark->x(), Find(QStringLiteral("picArrow%1").arg(slot))->x() + kSide + 1);
    }
    return shown;
  }
  QString Status() { return Find<QLabel>("ctlStatusPanel")->text(); }

  void Get(int slot) {
    QWidget* thumb = Find(QStringLiteral("picArrow%1").arg(slot));
    QTest::mouseClick(thumb, Qt::LeftButton);
    QTest::mouseDClick(thumb, Qt::LeftButton);
    QTest::mouseRelease(thumb, Qt::LeftButton);
  }
  void Set(int slot) {
    QTest::mouseClick(Find("imgTool8"), Qt::LeftButton);
    QTest::mouseClick(Find(QStringLiteral("picArrow%1").arg(slot)), Qt::LeftButton);
  }
  // A freehand press on cell (3, 3) that changes it.
  void Draw() {
    state->PenColours[0] = (state->Canvas[PixelIndex(3, 3)] + 1) % 14;
    QTest::mouseClick(Find("picDraw"), Qt::LeftButton, {}, {9 * 3 + 4, 9 * 3 + 4});
  }

  DataDir data_;
};

TEST_F(SlotMarksTest, MarksFollowGetSetSaveAndLoad) {
  EXPECT_EQ(MarkedSlot(), 0);
  EXPECT_EQ(ChangedSlots(), 0u);

  Get(3);
  EXPECT_EQ(MarkedSlot(), 3);
  EXPECT_EQ(ChangedSlots(), 0u);

  Draw();
  Set(5);
  EXPECT_EQ(MarkedSlot(), 5);
  EXPECT_EQ(ChangedSlots(), 1u << 5);
  EXPECT_EQ(Status(), QStringLiteral("矢印「↓(2P)」にSETしました。"));

  // A SET of the picture the card holds marks the slot as the current one only.
  Get(6);
  Set(6);
  EXPECT_TRUE(state->Dirty);
  EXPECT_EQ(MarkedSlot(), 6);
  EXPECT_EQ(ChangedSlots(), 1u << 5);

  Get(2);
  Set(1);
  EXPECT_EQ(ChangedSlots(), (1u << 5) | (1u << 1));

  Find<QAction>("mnuFile_Save")->trigger();
  EXPECT_EQ(ChangedSlots(), 0u);
  EXPECT_EQ(Status(), QStringLiteral("「first.ps」に保存しました。"));
  EXPECT_FALSE(state->Dirty);

  Get(4);
  Draw();
  Set(4);
  EXPECT_EQ(ChangedSlots(), 1u << 4);
  script.Answers = {Answer::No};  // the save prompt: go on without saving
  script.OpenFiles = {data_.File("second.ps")};
  Find<QAction>("mnuFile_Open")->trigger();
  EXPECT_EQ(state->CurrentPath, data_.File("second.ps"));
  EXPECT_EQ(MarkedSlot(), 0);
  EXPECT_EQ(ChangedSlots(), 0u);
}

}  // namespace
}  // namespace zantle::testing
