// The commands of zantle-cli. Each returns the process exit code and prints
// its own results and errors.
#pragma once

#include <QString>
#include <QStringList>

#include "cli/arguments.h"

namespace zantle::cli {

int RunInfo(const Request& request);
int RunExport(const Request& request);
int RunImport(const Request& request);
int RunConvert(const Request& request);
int RunExtract(const Request& request);
// `appDir` holds the empty-card template (insert without a save file).
int RunInsert(const Request& request, const QString& appDir);
int RunAdapterRead(const Request& request);
int RunAdapterWrite(const Request& request);
// `appDir` is the folder of the palette files, ending in a separator.
int RunPreview(const Request& request, const QString& appDir);

// Parses `args` (without the program name, as the system gave them) and runs the
// command.
int Run(const QList<QByteArray>& args, const QString& appDir);

}  // namespace zantle::cli
