#include "cli/arguments.h"

#include <QFile>

#include "core/file_access.h"
#include "core/state.h"

namespace zantle::cli {
namespace {

struct CommandShape {
  const char* Name;
  CommandKind Kind;
  int Files;
  bool TakesSlot;
  bool TakesDryRun;  // and --nearest: the options of import
};

constexpr CommandShape kCommands[] = {
    {"info", CommandKind::Info, 1, false, false},
    {"export", CommandKind::Export, 2, true, false},
    {"import", CommandKind::Import, 2, true, true},
    {"preview", CommandKind::Preview, 2, false, false},
};

ParsedArguments Usage(const char* ja, const char* en, const QString& detail = {}) {
  return {std::nullopt, {QString::fromUtf8(ja), QString::fromUtf8(en), detail}};
}

std::optional<int> ParseSlot(const QString& text) {
  bool ok = false;
  const int slot = text.toInt(&ok, 10);
  if (!ok || text.size() != 1 || slot < 0 || slot >= kSlots) return std::nullopt;
  return slot;
}

}  // namespace

ParsedArguments ParseArguments(const QList<QByteArray>& raw) {
  QStringList args;
  for (const QByteArray& a : raw) args << QFile::decodeName(a);
  return ParseArguments(args, raw);
}

ParsedArguments ParseArguments(const QStringList& args, const QList<QByteArray>& raw) {
  for (const QString& a : args) {
    if (a == "--") break;
    if (a == "-h" || a == "--help") return {Request{}, {}};
  }
  if (args.size() == 1 && args[0] == "--version") {
    Request r;
    r.Kind = CommandKind::Version;
    return {r, {}};
  }

  QStringList files;
  QList<qsizetype> fileArguments;  // where each of `files` stands in `args`
  std::optional<int> slot;
  bool dryRun = false;
  bool nearest = false;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (optionsEnded || !a.startsWith('-') || a == "-") {
      files << a;
      fileArguments << i;
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    QString value;
    if (a == "--slot") {
      if (i + 1 >= args.size()) {
        return Usage("--slot に値がありません", "--slot needs a value");
      }
      value = args[++i];
    } else if (a.startsWith("--slot=")) {
      value = a.mid(7);
    } else if (a == "--dry-run") {
      dryRun = true;
      continue;
    } else if (a == "--nearest") {
      nearest = true;
      continue;
    } else {
      return Usage("不明なオプションです", "unknown option", a);
    }
    slot = ParseSlot(value);
    if (!slot) return Usage("スロットは 0 から 7 です", "slot must be 0 to 7", value);
  }

  if (files.isEmpty()) return Usage("コマンドがありません", "no command given");
  const QString name = files.takeFirst();
  fileArguments.removeFirst();
  const CommandShape* shape = nullptr;
  for (const CommandShape& c : kCommands) {
    if (name == QLatin1String(c.Name)) shape = &c;
  }
  if (!shape) return Usage("不明なコマンドです", "unknown command", name);
  if (files.size() != shape->Files) {
    return Usage("引数の数が違います", "wrong number of arguments", name);
  }
  const bool badSlot = slot && !shape->TakesSlot;
  if (badSlot || ((dryRun || nearest) && !shape->TakesDryRun)) {
    const QString option = badSlot  ? QStringLiteral(" --slot")
                           : dryRun ? QStringLiteral(" --dry-run")
                                    : QStringLiteral(" --nearest");
    return Usage("このコマンドでは使えないオプションです", "option not valid for this command",
                 name + option);
  }
  // A name whose bytes do not come back from Qt's decoding would open, or
  // create, a file of another name.
  for (const qsizetype i : fileArguments) {
    if (i < raw.size() && !NameSurvivesDecoding(raw[i])) {
      return {std::nullopt,
              {QStringLiteral(
                   "このファイル名はそのままでは扱えません (文字コードが UTF-8 ではありません)"),
               QStringLiteral("this file name cannot be used as it is (not valid UTF-8)"),
               ShowName(raw[i])},
              kExitFailure};
    }
  }
  Request r;
  r.Kind = shape->Kind;
  r.CardPath = files[0];
  if (files.size() > 1) r.ImagePath = files[1];
  r.Slot = slot;
  r.DryRun = dryRun;
  r.Nearest = nearest;
  return {r, {}};
}

QString UsageText() {
  return QStringLiteral(
      "使い方 / usage:\n"
      "  zantle-cli info CARD\n"
      "  zantle-cli export CARD OUT.png [--slot N]\n"
      "  zantle-cli import CARD IN.png [--slot N] [--dry-run] [--nearest]\n"
      "  zantle-cli preview CARD OUT.gif\n"
      "  zantle-cli --help | --version\n"
      "\n"
      "CARD はメモリーカードイメージ (.PS, .MCD) です。PNG と GIF の名前が - のときは\n"
      "標準入力 (import) か標準出力 (export, preview) を使います。\n"
      "CARD is a memory card image (.PS, .MCD). A PNG or GIF named - is standard\n"
      "input (import) or standard output (export, preview).\n"
      "\n"
      "コマンド / commands:\n"
      "  info     カードのディレクトリと、ペイントデータのあるブロックを表示します。\n"
      "           Lists the card's directory and the block that holds the paint save.\n"
      "  export   矢印をインデックスカラーの PNG に書き出します。--slot がなければ 8 個を\n"
      "           スロット順に横に並べた 256 x 32 の画像、あれば 32 x 32 の画像です。\n"
      "           Writes the arrows as an indexed PNG: all eight side by side in slot\n"
      "           order (256 x 32), or the one slot of --slot (32 x 32). Palette index =\n"
      "           colour code, so importing the file again changes nothing.\n"
      "  import   PNG の矢印をカードに書き込みます。インデックスカラーの PNG は番号 0-15 を\n"
      "           そのまま色コードとし、フルカラーの PNG はエディタの 14 色だけを受け付けます。\n"
      "           Reads arrows from a PNG into the card. An indexed PNG gives its indices\n"
      "           0-15 as colour codes; a true-colour PNG must use only the 14 editor\n"
      "           colours, fully opaque. Only the imported slots' arrow bytes change.\n"
      "           --nearest なら、どんな色の画像 (PNG, GIF, BMP) でもエディタの貼り付けと\n"
      "           同じように読みます: いちばん近いエディタの色、半分より透明な点は 0、\n"
      "           整数倍の拡大は元の大きさに、小さい画像は左上に (残りはそのまま)。\n"
      "           With --nearest any picture (PNG, GIF, BMP) is read as the editor\n"
      "           pastes one: each pixel the nearest editor colour, pixels less than\n"
      "           half opaque code 0, whole-number enlargements at their original size,\n"
      "           a smaller picture at the top-left (the rest kept).\n"
      "  preview  プレビューのアニメーション (16 コマ、110 ms、繰り返し) を GIF に書き出します。\n"
      "           Writes the preview animation (16 frames of 110 ms, looping) as a GIF.\n"
      "\n"
      "オプション / options:\n"
      "  --slot N    矢印スロット / arrow slot 0-7:\n"
      "              0 ←(1P)  1 ↓(1P)  2 ↑(1P)  3 →(1P)  4 ←(2P)  5 ↓(2P)  6 ↑(2P)  7 →(2P)\n"
      "  --dry-run   確認だけしてカードは書き換えません / check and report, write nothing\n"
      "  --nearest   import: 近い色に合わせて読みます / take each colour as the nearest\n"
      "              editor colour\n"
      "  -h, --help  この説明を表示します / show this help\n"
      "  --version   版を表示します / show the version\n"
      "\n"
      "終了コード / exit status: 0 成功 / success, 1 エラー / error, 2 使い方の誤り / usage "
      "error\n");
}

QString UsageHint() {
  return QStringLiteral(
      "使い方は zantle-cli --help を見てください / see zantle-cli --help for usage\n");
}

}  // namespace zantle::cli
