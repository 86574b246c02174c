/*
 * Turns the program's arguments into a Request, or into a bilingual usage failure with its exit
 * status. A first pass looks only for help, and then for a lone --version. A second pass splits
 * the words into options and positional words. The first positional word (two for adapter) picks a
 * CommandShape from kCommands, which then decides how many files and which options are allowed.
 * File names whose raw bytes do not survive decoding are refused last, before the Request is
 * filled.
 */
#include "cli/arguments.h"

#include <QFile>

#include "core/file_access.h"
#include "core/state.h"

namespace zantle::cli {
namespace {

// What one command accepts: its file count and the options it allows. kCommands fills these fields
// by position, so their order here is part of that table's meaning.
struct CommandShape {
  const char* Name = nullptr;
  CommandKind Kind{};
  // Files: positional words after the command name, counted after "adapter" has taken its action
  // word.
  int Files = 0;
  bool TakesSlot = false;
  bool TakesDryRun = false;
  bool TakesNearest = false;
  bool TakesTo = false;
  bool TakesScale = false;
  // LastFileOptional: one file fewer than Files is also accepted; ParseArguments then leaves the
  // last path empty.
  bool LastFileOptional = false;
};

// Initializers are positional and unnamed trailing fields stay false. For example, insert's list
// sets TakesDryRun and LastFileOptional, and preview's sets only TakesScale. Two-word names match
// because the parser joins "adapter" and the next word with one space.
constexpr CommandShape kCommands[] = {
    {"info", CommandKind::Info, 1, false, false},
    {"export", CommandKind::Export, 2, true, false},
    {"import", CommandKind::Import, 2, true, true, true},
    {"preview", CommandKind::Preview, 2, false, false, false, false, true},
    {"convert", CommandKind::Convert, 2, false, false, false, true},
    {"extract", CommandKind::Extract, 2, false, false},
    {"insert", CommandKind::Insert, 2, false, true, false, false, false, true},
    // "adapter" and its action: DEVICE, then OUT or CARD.
    {"adapter read", CommandKind::AdapterRead, 2, false, false, false, true},
    {"adapter write", CommandKind::AdapterWrite, 2, false, true},
};

// Detail is shown under the two messages. Exit keeps ParsedArguments' default, kExitUsage.
ParsedArguments Usage(const char* ja, const char* en, const QString& detail = {}) {
  return {std::nullopt, {QString::fromUtf8(ja), QString::fromUtf8(en), detail}};
}

// Only one character is accepted, parsed in base 10, in 0 to kSlots - 1. "3" gives 3, while "03",
// "+3" and "" fail on their size, and "9" fails on the range.
std::optional<int> ParseSlot(const QString& text) {
  bool ok = false;
  const int slot = text.toInt(&ok, 10);
  if (!ok || text.size() != 1 || slot < 0 || slot >= kSlots) return std::nullopt;
  return slot;
}

// The containers --to names. "vmp" is taken so that convert can say why it
// cannot write one.
std::optional<ContainerKind> ParseContainer(const QString& text) {
  // "gme" names the DexDrive container; any other word, including an upper-case one, gives
  // nothing.
  if (text == "raw") return ContainerKind::Raw;
  if (text == "gme") return ContainerKind::DexDrive;
  if (text == "vgs") return ContainerKind::Vgs;
  if (text == "vmp") return ContainerKind::PspVita;
  return std::nullopt;
}

// The preview's enlargement: one digit, 1 to kMaxScale.
constexpr int kMaxScale = 4;
// The same one-character rule as ParseSlot: "4" is accepted, "04" is refused even though its value
// is 4, and "0" and "5" are out of range.
std::optional<int> ParseScale(const QString& text) {
  bool ok = false;
  const int scale = text.toInt(&ok, 10);
  if (!ok || text.size() != 1 || scale < 1 || scale > kMaxScale) return std::nullopt;
  return scale;
}

}  // namespace

// Keeps the undecoded bytes next to the decoded strings, so the file-name check below can compare
// each name with what the system passed.
ParsedArguments ParseArguments(const QList<QByteArray>& raw) {
  QStringList args;
  for (const QByteArray& a : raw) args << QFile::decodeName(a);
  return ParseArguments(args, raw);
}

ParsedArguments ParseArguments(const QStringList& args, const QList<QByteArray>& raw) {
  for (const QString& a : args) {
    // Help is looked for only up to "--", so after it "-h" is a file name.
    if (a == "--") break;
    // Help wins over everything else, even with bad options in the same line: "info --bogus -h"
    // shows the help. The default Request's Kind is Help.
    if (a == "-h" || a == "--help") return {Request{}, {}};
  }
  // --version counts only as the sole argument; "--version info" reaches the loop and is refused
  // as an unknown option.
  if (args.size() == 1 && args[0] == "--version") {
    Request r;
    r.Kind = CommandKind::Version;
    return {r, {}};
  }

  QStringList files;
  // Kept in step with files: each time a command word is taken from files, its index is removed
  // here too.
  QList<qsizetype> fileArguments;  // where each of `files` stands in `args`
  std::optional<int> slot;
  std::optional<ContainerKind> to;
  std::optional<int> scale;
  bool dryRun = false;
  bool nearest = false;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // A lone "-" is a file name (standard input or output), and so is every word after "--".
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
    // The separate form takes the next word whatever it is, so "--slot --dry-run" is refused by
    // ParseSlot, not read as two options.
    if (a == "--slot") {
      if (i + 1 >= args.size()) {
        return Usage("--slot に値がありません", "--slot needs a value");
      }
      value = args[++i];
    } else if (a.startsWith("--slot=")) {
      // 7 is the length of "--slot=". "--slot=" with nothing after it leaves an empty value, which
      // ParseSlot refuses.
      value = a.mid(7);
    } else if (a == "--dry-run") {
      // These flags and --to and --scale continue; only the two --slot forms fall through to the
      // slot parsing below the chain.
      dryRun = true;
      continue;
    } else if (a == "--nearest") {
      nearest = true;
      continue;
    } else if (a == "--to" || a.startsWith("--to=")) {
      if (a == "--to" && i + 1 >= args.size()) {
        return Usage("--to に値がありません", "--to needs a value");
      }
      // 5 is the length of "--to=". A repeated --to overwrites the earlier one, as --slot and
      // --scale do.
      const QString kind = a == "--to" ? args[++i] : a.mid(5);
      to = ParseContainer(kind);
      if (!to) return Usage("--to は raw, gme, vgs のどれかです", "--to is raw, gme or vgs", kind);
      continue;
    } else if (a == "--scale" || a.startsWith("--scale=")) {
      if (a == "--scale" && i + 1 >= args.size()) {
        return Usage("--scale に値がありません", "--scale needs a value");
      }
      // 8 is the length of "--scale=".
      const QString text = a == "--scale" ? args[++i] : a.mid(8);
      scale = ParseScale(text);
      if (!scale) return Usage("--scale は 1 から 4 です", "--scale must be 1 to 4", text);
      continue;
    } else {
      // Prefix forms must include the '=': "--slot3" and "--to-raw" are unknown options.
      return Usage("不明なオプションです", "unknown option", a);
    }
    slot = ParseSlot(value);
    // The detail is the text as given, so "--slot=x" reports x.
    if (!slot) return Usage("スロットは 0 から 7 です", "slot must be 0 to 7", value);
  }

  // The first positional word is the command name, so options may come before it.
  if (files.isEmpty()) return Usage("コマンドがありません", "no command given");
  QString name = files.takeFirst();
  fileArguments.removeFirst();
  // "adapter" alone has no command; its action word is joined on, and an unknown action such as
  // "adapter list" is then reported as the unknown command "adapter list".
  if (name == "adapter") {
    if (files.isEmpty()) {
      return Usage("adapter の後に read か write を付けてください", "adapter needs read or write");
    }
    name += ' ' + files.takeFirst();
    fileArguments.removeFirst();
  }
  const CommandShape* shape = nullptr;
  for (const CommandShape& c : kCommands) {
    if (name == QLatin1String(c.Name)) shape = &c;
  }
  if (!shape) return Usage("不明なコマンドです", "unknown command", name);
  // For insert (Files 2) a single file passes: files.size() is 1, which equals 2 - 1.
  const bool lastLeftOut = shape->LastFileOptional && files.size() == shape->Files - 1;
  if (files.size() != shape->Files && !lastLeftOut) {
    return Usage("引数の数が違います", "wrong number of arguments", name);
  }
  // Only the first disallowed option is reported, in the order slot, to, dry-run, scale, nearest;
  // "info CARD --to raw --slot 1" names --slot.
  const bool badSlot = slot && !shape->TakesSlot;
  const bool badTo = to && !shape->TakesTo;
  const bool badDryRun = dryRun && !shape->TakesDryRun;
  const bool badScale = scale && !shape->TakesScale;
  if (badSlot || badTo || badDryRun || badScale || (nearest && !shape->TakesNearest)) {
    const QString option = badSlot     ? QStringLiteral(" --slot")
                           : badTo     ? QStringLiteral(" --to")
                           : badDryRun ? QStringLiteral(" --dry-run")
                           : badScale  ? QStringLiteral(" --scale")
                                       : QStringLiteral(" --nearest");
    return Usage("このコマンドでは使えないオプションです", "option not valid for this command",
                 name + option);
  }
  // A name whose bytes do not come back from Qt's decoding would open, or
  // create, a file of another name.
  for (const qsizetype i : fileArguments) {
    // When raw is shorter, or empty as the default argument makes it, the check is skipped for
    // that index. This refusal exits with kExitFailure, not the usage status.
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
  // The adapter commands take DEVICE as their first file; every other command takes CARD first.
  if (r.Kind == CommandKind::AdapterRead) {
    r.Device = files[0];
    r.ImagePath = files[1];
  } else if (r.Kind == CommandKind::AdapterWrite) {
    r.Device = files[0];
    r.CardPath = files[1];
  } else {
    r.CardPath = files[0];
    // ImagePath stays empty for info, which has one file, and for insert without SAVE.
    if (files.size() > 1) r.ImagePath = files[1];
  }
  r.Slot = slot;
  r.DryRun = dryRun;
  r.Nearest = nearest;
  r.To = to;
  // Without --scale the preview is drawn at one point per pixel.
  r.Scale = scale.value_or(1);
  return {r, {}};
}

// The command lines listed here mirror kCommands and the options parsed above; a change to either
// must be repeated here.
QString UsageText() {
  return QStringLiteral(
      "使い方 / usage:\n"
      "  zantle-cli info CARD\n"
      "  zantle-cli export CARD OUT.png [--slot N]\n"
      "  zantle-cli import CARD IN.png [--slot N] [--dry-run] [--nearest]\n"
      "  zantle-cli preview CARD OUT.gif [--scale N]\n"
      "  zantle-cli convert CARD OUT [--to raw|gme|vgs]\n"
      "  zantle-cli extract CARD OUT.mcs\n"
      "  zantle-cli insert CARD [SAVE] [--dry-run]\n"
      "  zantle-cli adapter read DEVICE OUT [--to raw|gme|vgs]\n"
      "  zantle-cli adapter write DEVICE CARD [--dry-run]\n"
      "  zantle-cli --help | --version\n"
      "\n"
      "CARD はメモリーカードイメージです。生のイメージ (.mcd, .mcr, .ps, .srm など)、\n"
      "DexDrive (.gme)、VGS (.mem, .vgs)、PSP・Vita (.vmp、読み込みのみ) を中身で見分けます。\n"
      "PNG と GIF の名前が - のときは標準入力 (import) か標準出力 (export, preview) を\n"
      "使います。\n"
      "CARD is a memory card image: raw (.mcd, .mcr, .ps, .srm, ...), DexDrive (.gme),\n"
      "VGS (.mem, .vgs) or PSP/Vita (.vmp, read only), told apart by their content.\n"
      "A PNG or GIF named - is standard input (import) or standard output (export,\n"
      "preview).\n"
      "\n"
      "コマンド / commands:\n"
      "  info     カードの形式とディレクトリ、ペイントデータのあるブロックを表示します。\n"
      "           Shows the card's container, its directory and the block that holds\n"
      "           the paint save.\n"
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
      "           エディタの「アニメーションGIFとして書き出す」と同じファイルです。\n"
      "           The same file as the editor's animated GIF export.\n"
      "  convert  カードを別の形式のファイルに書き出します。形式は OUT の拡張子で決まり、\n"
      "           --to で指定もできます。.vmp には書き出せません (署名を作れません)。\n"
      "           Writes the card in another container, chosen by OUT's extension or by\n"
      "           --to. A .vmp is never written: its signature cannot be made here.\n"
      "  extract  ペイントデータを単体セーブとして書き出します。OUT が .mcs ならディレクトリ\n"
      "           情報とブロック、拡張子がなければブロックだけ (生のセーブ) です。\n"
      "           Writes the paint save as a single save: .mcs (its directory frame and\n"
      "           block), or the raw save (the block alone) when OUT has no extension.\n"
      "  insert   単体セーブ (.mcs か生のセーブ) のペイントデータをカードに入れます。カードの\n"
      "           ペイントデータを置き換えるか、なければ最初の空きブロックに入れます。\n"
      "           Puts the paint save of a single save (.mcs or raw save) into the card:\n"
      "           over the card's own paint save, or into its first free block.\n"
      "           SAVE がなければ、ペイントデータのないカードの最初の空きブロックに新しい\n"
      "           ペイントデータ (エディタの新規作成と同じ矢印) を追加します。\n"
      "           Without SAVE, adds a new paint save (the arrows of the editor's New)\n"
      "           to the first free block of a card that has none.\n"
      "  adapter read\n"
      "           カードアダプターのメモリーカードを全部読み、OUT に書き出します (形式は\n"
      "           convert と同じく拡張子か --to で決まります)。\n"
      "           Reads the whole memory card in a card adapter into OUT, in the\n"
      "           container chosen by OUT's extension or --to, as convert does.\n"
      "  adapter write\n"
      "           アダプターのカードを読み、CARD と違うフレームだけを書き込み、一つずつ\n"
      "           読み返して確かめます。--dry-run なら書き込むフレームを表示するだけです。\n"
      "           途中で止まったときは、同じコマンドをもう一度実行すると残りを書き込みます。\n"
      "           Reads the card in the adapter, writes only the frames that differ from\n"
      "           CARD and reads each one back to compare. With --dry-run it lists the\n"
      "           frames it would write. A write cut short is finished by running the\n"
      "           same command again.\n"
      "           DEVICE: シリアルアダプター (MemCARDuino, PS1CardLink) のデバイス\n"
      "           (/dev/ttyUSB0, /dev/ttyACM0 など) か、PS3 メモリーカードアダプターなら usb。\n"
      "           DEVICE: the serial adapter's device (MemCARDuino, PS1CardLink:\n"
      "           /dev/ttyUSB0, /dev/ttyACM0, ...) or usb for the PS3 memory card adaptor.\n"
      "           権限がないとき: シリアルはユーザーを dialout グループに入れ、USB は\n"
      "           Debian パッケージが入れる udev 規則を使います。\n"
      "           Without permission: put the user in the dialout group (serial), or\n"
      "           use the udev rule that the Debian package installs (USB).\n"
      "\n"
      "カードは一時ファイルと置き換えて書き込みます。ハードリンクの別名は元のカードのままです。\n"
      "A card is written by replacing the file: a hard-linked other name keeps the old card.\n"
      "\n"
      "オプション / options:\n"
      "  --slot N    矢印スロット / arrow slot 0-7:\n"
      "              0 ←(1P)  1 ↓(1P)  2 ↑(1P)  3 →(1P)  4 ←(2P)  5 ↓(2P)  6 ↑(2P)  7 →(2P)\n"
      "  --to KIND   convert, adapter read の形式 / the container convert and adapter read\n"
      "              write: raw, gme, vgs\n"
      "  --scale N   preview: 1 点を N x N 点で描きます / each pixel as N x N, 1-4\n"
      "  --dry-run   確認だけしてカードは書き換えません / check and report, write nothing\n"
      "  --nearest   import: 近い色に合わせて読みます / take each colour as the nearest\n"
      "              editor colour\n"
      "  -h, --help  この説明を表示します / show this help\n"
      "  --version   版を表示します / show the version\n"
      "\n"
      "終了コード / exit status: 0 成功 / success, 1 エラー / error, 2 使い方の誤り / usage "
      "error\n");
}

// Printed under a usage error in place of the whole text.
QString UsageHint() {
  return QStringLiteral(
      "使い方は zantle-cli --help を見てください / see zantle-cli --help for usage\n");
}

}  // namespace zantle::cli
