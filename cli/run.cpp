#include "cli/commands.h"

namespace zantle::cli {

int Run(const QStringList& args, const QString& app_dir) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.Parsed) {
    PrintFailure(parsed.UsageError);
    PrintErr(UsageHint());
    return kExitUsage;
  }
  const Request& request = *parsed.Parsed;
  switch (request.Kind) {
    case CommandKind::Help:
      PrintOut(UsageText());
      return kExitOk;
    case CommandKind::Version:
      PrintOut(QStringLiteral("zantle-cli " ZANTLE_VERSION "\n"));
      return kExitOk;
    case CommandKind::Info:
      return RunInfo(request);
    case CommandKind::Export:
      return RunExport(request);
    case CommandKind::Import:
      return RunImport(request);
    case CommandKind::Preview:
      return RunPreview(request, app_dir);
  }
  return kExitUsage;
}

}  // namespace zantle::cli
