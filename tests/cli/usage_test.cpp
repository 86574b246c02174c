// The command line itself: help, version and usage errors.
#include "tests/cli/cli_harness.h"

namespace zantle::testing {
namespace {

// Each of the three spellings, including --help placed after a full import command line, must
// print the usage text to stdout only, exit with 0 and leave stderr empty. The text must open with
// the heading shown and list the import synopsis with its --slot and --dry-run options.
TEST(CliUsageTest, HelpGoesToStdoutWithExitZero) {
  for (const QStringList& args :
       {QStringList{"--help"}, QStringList{"-h"}, QStringList{"import", "card.ps", "--help"}}) {
    const CliRun run = RunCli(args);
    ASSERT_TRUE(Exited(run, 0));
    EXPECT_TRUE(run.Out.startsWith("使い方 / usage:")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("zantle-cli import CARD IN.png [--slot N] [--dry-run]"));
    EXPECT_TRUE(run.Err.isEmpty());
  }
}

// The one version of the program, the build's: the About box shows it too.
TEST(CliUsageTest, VersionIsTheProgramsOneVersion) {
  // ZANTLE_VERSION is a string-literal macro that the preprocessor joins between "zantle-cli " and
  // the newline. The output must therefore match the build's version exactly, with one trailing
  // newline and nothing on stderr.
  const CliRun run = RunCli({"--version"});
  ASSERT_TRUE(Exited(run, 0));
  EXPECT_EQ("zantle-cli " ZANTLE_VERSION "\n", run.Out);
  EXPECT_TRUE(run.Err.isEmpty());
}

TEST(CliUsageTest, UsageErrorsExitTwoWithAReasonAndAHint) {
  // Each case pairs the arguments with the expected English reason. The check is a substring
  // match, so a reason such as "slot must be 0 to 7" without the value also passes. Other cases
  // pin the echoed value, as in "slot must be 0 to 7: 8".
  const struct {
    QStringList args;
    QString reason;
  } cases[] = {
      {{}, "no command given"},
      {{"draw", "card.ps"}, "unknown command: draw"},
      {{"info"}, "wrong number of arguments"},
      {{"info", "a.ps", "b.ps"}, "wrong number of arguments"},
      {{"export", "card.ps"}, "wrong number of arguments"},
      {{"export", "card.ps", "out.png", "--slot", "8"}, "slot must be 0 to 7: 8"},
      {{"export", "card.ps", "out.png", "--slot=-1"}, "slot must be 0 to 7"},
      {{"export", "card.ps", "out.png", "--slot", "01"}, "slot must be 0 to 7"},
      {{"export", "card.ps", "out.png", "--slot"}, "--slot needs a value"},
      {{"import", "card.ps", "in.png", "--force"}, "unknown option: --force"},
      {{"info", "card.ps", "--slot", "1"}, "option not valid for this command: info --slot"},
      {{"export", "card.ps", "out.png", "--dry-run"}, "option not valid for this command"},
      {{"export", "card.ps", "out.png", "--nearest"},
       "option not valid for this command: export --nearest"},
      {{"preview", "card.ps", "out.gif", "--slot", "2"}, "option not valid for this command"},
      {{"preview", "card.ps", "out.gif", "--scale", "5"}, "--scale must be 1 to 4: 5"},
      {{"preview", "card.ps", "out.gif", "--scale=0"}, "--scale must be 1 to 4: 0"},
      {{"preview", "card.ps", "out.gif", "--scale"}, "--scale needs a value"},
      {{"export", "card.ps", "out.png", "--scale", "2"},
       "option not valid for this command: export --scale"},
      {{"adapter"}, "adapter needs read or write"},
      {{"adapter", "erase", "/dev/ttyUSB0"}, "unknown command: adapter erase"},
      {{"adapter", "read", "/dev/ttyUSB0"}, "wrong number of arguments"},
      {{"adapter", "read", "usb", "out.mcd", "--dry-run"},
       "option not valid for this command: adapter read --dry-run"},
      {{"adapter", "write", "usb", "card.mcd", "--to", "raw"},
       "option not valid for this command: adapter write --to"},
  };
  // Every case must exit with 2, print nothing to stdout, start stderr with the fixed prefix
  // shown, and include "error: " plus the reason and a pointer to "zantle-cli --help". The cases
  // cover a missing or unknown command and wrong argument counts. They test --slot and --scale
  // ranges in both the "--opt value" and "--opt=value" forms; a leading zero, as in "01", is
  // refused. They also cover missing values, unknown options, and options that belong to other
  // commands.
  for (const auto& c : cases) {
    // SCOPED_TRACE labels any failure with the joined argument list, because one test runs every
    // case.
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = RunCli(c.args);
    ASSERT_TRUE(Exited(run, 2));
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.startsWith("エラー: ")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("error: " + c.reason)) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("zantle-cli --help")) << run.Err.toStdString();
  }
}

// The process is started directly with the workspace as its working directory, so the relative
// name "-card.ps" resolves there. The "--" must end option parsing so that the following word
// counts as the file. info must then exit with 0 and mention "block 2" for the card built by
// MakeMcCard(2). waitForFinished allows 60000 ms.
TEST(CliUsageTest, DoubleDashLetsAFileNameBeginWithADash) {
  Workspace ws;
  const CardBytes card = MakeMcCard(2);
  WriteAll(ws.Path("-card.ps"), ToBytes(card));
  QProcess process;
  process.setWorkingDirectory(ws.Path(""));
  process.start(ZANTLE_CLI, {"info", "--", "-card.ps"});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(0, process.exitCode()) << process.readAllStandardError().toStdString();
  EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains("block 2"));
}

}  // namespace
}  // namespace zantle::testing
