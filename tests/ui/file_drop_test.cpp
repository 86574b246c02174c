#include "ui/file_drop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <memory>

namespace zantle {
namespace {

enum class Payload { LocalFiles, Text, RemoteUrl, LocalAndRemote, NoUrls };

std::unique_ptr<QMimeData> MakeMime(Payload payload) {
  auto mime = std::make_unique<QMimeData>();
  switch (payload) {
    case Payload::LocalFiles:
      mime->setUrls({QUrl::fromLocalFile("/cards/b.ps"), QUrl::fromLocalFile("/cards/a.MCD"),
                     QUrl::fromLocalFile("/cards/c.txt")});
      break;
    case Payload::Text:
      mime->setText("/cards/b.ps");
      break;
    case Payload::RemoteUrl:
      mime->setUrls({QUrl("https://example.invalid/card.ps")});
      break;
    case Payload::LocalAndRemote:
      mime->setUrls({QUrl::fromLocalFile("/cards/b.ps"), QUrl("ftp://example.invalid/x.ps")});
      break;
    case Payload::NoUrls:
      mime->setUrls({});
      break;
  }
  return mime;
}

struct DragCase {
  const char* Name;
  Payload Data;
  Qt::DropActions Offered;
  bool Accepted;
};

const DragCase kDragCases[] = {
    {"LocalFiles", Payload::LocalFiles, Qt::CopyAction | Qt::MoveAction, true},
    {"LocalFilesCopyOnly", Payload::LocalFiles, Qt::CopyAction, true},
    {"LocalFilesMoveOnly", Payload::LocalFiles, Qt::MoveAction | Qt::LinkAction, false},
    {"Text", Payload::Text, Qt::CopyAction, false},
    {"RemoteUrl", Payload::RemoteUrl, Qt::CopyAction, false},
    {"LocalAndRemote", Payload::LocalAndRemote, Qt::CopyAction, false},
    {"EmptyUrlList", Payload::NoUrls, Qt::CopyAction, false},
};

class FileDropTest : public ::testing::TestWithParam<DragCase> {
 protected:
  FileDropTest() { filter_.Watch(&target_); }

  QWidget target_;
  std::vector<QStringList> drops_;
  FileDropFilter filter_{nullptr, [this](const QStringList& files) { drops_.push_back(files); }};
};

// Qt sends drag moves and the drop only to the widget that took the drag enter, so
// each case first checks the enter on its own, then makes the target take a file
// drag and sends the case's data as the move and the drop (a drag whose data or
// offered actions changed on the way).
TEST_P(FileDropTest, OffersCopyOnlyForLocalFilesAndDropsOnlyThose) {
  const DragCase& c = GetParam();
  ASSERT_TRUE(target_.acceptDrops());
  const auto mime = MakeMime(c.Data);
  const QPoint at(5, 5);

  QDragEnterEvent enter(at, c.Offered, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target_, &enter);
  EXPECT_EQ(enter.isAccepted(), c.Accepted);
  EXPECT_EQ(enter.dropAction(), c.Accepted ? Qt::CopyAction : Qt::IgnoreAction);

  const auto files = MakeMime(Payload::LocalFiles);
  QDragEnterEvent take(at, Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target_, &take);
  ASSERT_TRUE(take.isAccepted());

  QDragMoveEvent move(at, c.Offered, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target_, &move);
  EXPECT_EQ(move.isAccepted(), c.Accepted);
  EXPECT_EQ(move.dropAction(), c.Accepted ? Qt::CopyAction : Qt::IgnoreAction);

  QDropEvent drop(QPointF(at), c.Offered, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target_, &drop);
  EXPECT_EQ(drop.isAccepted(), c.Accepted);
  EXPECT_TRUE(drops_.empty());  // handed over from the event loop, after the drop
  QApplication::processEvents();

  if (c.Accepted) {
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0], QStringList({"/cards/b.ps", "/cards/a.MCD", "/cards/c.txt"}));
  } else {
    EXPECT_TRUE(drops_.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, FileDropTest, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zantle
