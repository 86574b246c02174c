// The animated GIF from the File menu is the file zantle-cli preview writes.
#include <QAction>
#include <QMenuBar>
#include <QProcess>

#include "editor/document_store.h"
#include "editor/view_settings.h"
#include "preview/palette_file.h"
#include "tests/ui/window_fixture.h"

namespace zantle::testing {
namespace {

class AnimationExportTest : public WindowTest {
 protected:
  AnimationExportTest() {
    state->AppDir = data_.Path();
    EXPECT_TRUE(LoadPalettes(*state, nullptr));
    EXPECT_TRUE(WriteAll(CardPath(), ToBytes(MakeMcCard(4, 9))));
    LoadPaintFile(*state, *window, CardPath());
  }

  QString CardPath() const { return data_.File(QStringLiteral("card.mcd")); }

  void Export(const QString& path, int zoom) {
    script.AnimationExports.push_back(ScriptedAnimationExport{path, zoom});
    window->menuBar()->findChild<QAction*>(QStringLiteral("mnuFile_ExportAnimation"))->trigger();
  }

  DataDir data_;
};

TEST_F(AnimationExportTest, WindowWritesTheCommandLinesGifByteForByte) {
  for (const int zoom : {1, 3}) {
    SCOPED_TRACE(zoom);
    const QString fromWindow = data_.File(QStringLiteral("window%1.gif").arg(zoom));
    const QString fromCli = data_.File(QStringLiteral("cli%1.gif").arg(zoom));
    Export(fromWindow, zoom);
    ASSERT_TRUE(script.Messages.empty()) << script.Messages.front().Text.toStdString();
    // The command line reads the palettes from its own folder: the build's data
    // files, which the data folder of the window copies.
    QProcess cli;
    cli.start(QStringLiteral(ZANTLE_CLI), {QStringLiteral("preview"), CardPath(), fromCli,
                                           QStringLiteral("--scale"), QString::number(zoom)});
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QByteArray gif = ReadAll(fromWindow);
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    EXPECT_EQ(gif, ReadAll(fromCli));
  }
  // The dialog proposes the preview's size.
  EXPECT_EQ(script.AnimationExportZooms,
            (std::vector<int>{StoredPreviewZoom(), StoredPreviewZoom()}));
}

TEST_F(AnimationExportTest, NeverReplacesAFileThatIsNoGif) {
  const QByteArray card = ReadAll(CardPath());
  Export(CardPath(), 1);
  ASSERT_EQ(script.Messages.size(), 1u);
  EXPECT_EQ(script.Messages.front().Icon, MessageIcon::Warning);
  EXPECT_EQ(ReadAll(CardPath()), card);
}

}  // namespace
}  // namespace zantle::testing
