// zantle-cli: PNG and GIF interchange for the arrows of a card's paint save.
#include <QCoreApplication>
#include <csignal>

#include "cli/commands.h"

namespace {

// Qt's own warnings would add lines to the one-line reasons on stderr; the
// commands report every failure themselves.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qInstallMessageHandler(Quiet);
  // A reader that goes away (`zantle-cli export card - | head`) is a failed
  // write with a reason, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  // The file names exactly as the system gave them: Qt's decoded copies may
  // have lost bytes.
  QList<QByteArray> args;
  for (int i = 1; i < argc; ++i) args << QByteArray(argv[i]);
  return zantle::cli::Run(args, QCoreApplication::applicationDirPath() + "/");
}
