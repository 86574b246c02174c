// zantle-cli: PNG and GIF interchange for the arrows of a card's paint save.
#include <QCoreApplication>

#include "cli/commands.h"

namespace {

// Qt's own warnings (a damaged PNG, for one) would add lines to the one-line
// reasons on stderr; the commands report every failure themselves.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qInstallMessageHandler(Quiet);
  return zantle::cli::Run(app.arguments().mid(1), QCoreApplication::applicationDirPath() + "/");
}
