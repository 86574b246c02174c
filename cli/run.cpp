/*
 * Sends a parsed command line to the command it names and returns that command's exit code. Help
 * and version are answered here on stdout.
 */
#include "cli/commands.h"

namespace zantle::cli {

int Run(const QList<QByteArray>& args, const QString& appDir) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.Parsed) {
    PrintFailure(parsed.UsageError);
    // The usage hint is printed only when the parse failure's exit code is the usage one. Other
    // failures print just their message.
    if (parsed.Exit == kExitUsage) PrintErr(UsageHint());
    return parsed.Exit;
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
      return RunPreview(request, appDir);
    case CommandKind::Convert:
      return RunConvert(request);
    case CommandKind::Extract:
      return RunExtract(request);
    case CommandKind::Insert:
      return RunInsert(request, appDir);
    case CommandKind::AdapterRead:
      return RunAdapterRead(request);
    case CommandKind::AdapterWrite:
      return RunAdapterWrite(request);
  }
  // Reached only for a Kind value outside the listed cases, which is answered as a usage error.
  return kExitUsage;
}

}  // namespace zantle::cli
