// The four commands of zantle-cli. Each returns the process exit code and prints
// its own results and errors.
#pragma once

#include <QString>
#include <QStringList>

#include "cli/arguments.h"

namespace zantle::cli {

int RunInfo(const Request& request);
int RunExport(const Request& request);
int RunImport(const Request& request);
// `app_dir` is the folder of the palette files, ending in a separator.
int RunPreview(const Request& request, const QString& app_dir);

// Parses `args` (without the program name) and runs the command.
int Run(const QStringList& args, const QString& app_dir);

}  // namespace zantle::cli
