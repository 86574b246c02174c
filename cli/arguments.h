// The command line of zantle-cli: a command, its file arguments and options.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "cli/messages.h"
#include "core/container.h"

namespace zantle::cli {

enum class CommandKind {
  Help,
  Version,
  Info,
  Export,
  Import,
  Preview,
  Convert,
  Extract,
  Insert,
  AdapterRead,
  AdapterWrite,
};

struct Request {
  CommandKind Kind = CommandKind::Help;
  QString CardPath;  // CARD; empty for adapter read
  // The second file: the PNG of export and import, the GIF of preview, OUT of
  // convert, extract and adapter read, SAVE of insert (empty: a new paint save from
  // the template).
  QString ImagePath;
  std::optional<int> Slot;          // export and import: one arrow slot 0-7; none: all eight
  bool DryRun = false;              // import, insert: check and report, write nothing
  bool Nearest = false;             // import: any colours, each taken as the nearest editor colour
  std::optional<ContainerKind> To;  // convert, adapter read: the container asked for by --to
  int Scale = 1;                    // preview: each pixel as a Scale x Scale square, 1-4
  QString Device;  // adapter read and write: a serial device path, or "usb" for the PS3 adaptor
};

struct ParsedArguments {
  std::optional<Request> Parsed;
  Failure UsageError;     // meaningful when Parsed is empty
  int Exit = kExitUsage;  // the exit status that goes with UsageError
};

// Parses the arguments after the program name. "-h"/"--help" anywhere asks for
// the help; options may stand before or after the files, "--slot N" or
// "--slot=N", "--to raw|gme|vgs" or "--to=...", "--scale N" or "--scale=N" (1-4); "--" ends the
// options. `raw` holds the same arguments as the system gave them: a file argument whose bytes do
// not survive Qt's decoding is refused (exit 1), so that no other file is opened or written in its
// place.
ParsedArguments ParseArguments(const QStringList& args, const QList<QByteArray>& raw = {});
// The arguments as the system gave them, decoded by QFile::decodeName.
ParsedArguments ParseArguments(const QList<QByteArray>& raw);

// The usage text in Japanese and English, for --help.
QString UsageText();
// The hint printed under a usage error.
QString UsageHint();

}  // namespace zantle::cli
