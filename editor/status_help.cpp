/*
 * Builds the status-bar and tooltip texts for the toolbox buttons, the menu commands, the palette
 * swatches and each hover area of the main window, and applies a palette press to the two pens.
 * Tool texts come from a table indexed by tool number with the key hint from tool_selection
 * appended, and command texts are chosen by a switch on their enum. HoverText only reads the pen
 * colours, symmetry flags and GET/SET flags of the state. ChoosePenColour is the one function here
 * that writes to the state.
 */
#include "editor/status_help.h"

#include <array>

#include "canvas/colour_table.h"
#include "canvas/rainbow_brush.h"
#include "editor/editor_phrases.h"
#include "editor/tool_selection.h"

namespace zantle {

QString ToolHelpText(int tool) {
  // Indexed directly by tool number, so entry 5 is the GET text and entry 8 the SET text, matching
  // the buttons that SelectTool treats as modes.
  static const std::array<const char*, kToolCount> kTexts = {
      "自由描画: マウスの描く軌跡どおりに描画します。",
      "直線: 始点・終点をドラッグで指定し、直線を描画します。",
      "やり直し: 直前の動作を取り消します。",
      "矩形: 始点・終点をドラッグで指定し、矩形を描画します。",
      "矩形(塗りつぶし): 始点・終点をドラッグで指定し、中の塗りつぶされた矩形を描画します。",
      "GET: クリックで矢印一覧から描画ウインドウにデータを複写します。",
      "円: 中心と半径をドラッグで指定し、円を描きます。",
      "円(塗りつぶし): 中心と半径をドラッグで指定し、中の塗りつぶされた円を描きます。",
      "SET: クリックで描画ウインドウから矢印一覧にデータを複写します。",
      "塗りつぶし: クリックした部分を塗りつぶします。",
      "グリッド表示／非表示: グリッド表示のON/OFFを切り替えます。",
      "プレビュー: 作った矢印をアニメーションさせ、実際の動作を確認します。",
      "左90°回転: 描画ウインドウ内の矢印を左に90°回転させます。",
      "180°回転: 描画ウインドウ内の矢印を180°回転させます。",
      "右90°回転: 描画ウインドウ内の矢印を右に90°回転させます。",
  };
  // The selection tool has no entry in the table. It is tested before the range check, uses the
  // Select menu command's text and then adds its S key hint.
  if (tool == kToolSelect)
    return PictureCommandHelpText(PictureCommand::Select) + ToolKeyHelp(tool);
  // Any other number outside the table gives an empty text, with no key hint either.
  if (tool < 0 || tool >= kToolCount) return {};
  return QString::fromUtf8(kTexts[tool]) + ToolKeyHelp(tool);
}

QString PictureCommandHelpText(PictureCommand command) {
  switch (command) {
    case PictureCommand::Copy:
      return QStringLiteral(
          "コピー: 選択範囲（なければキャンバス）を画像としてクリップボードに入れます。");
    case PictureCommand::Paste:
      return QStringLiteral(
          "貼り付け: クリップボードの画像を、近いエディタの色にしてキャンバスに取り込みます。"
          "小さい画像はマウスの位置に浮かせて置き、動かしてから確定できます。");
    case PictureCommand::ImportImage:
      return QStringLiteral("画像を読み込む: PNG・GIF・BMP の画像をキャンバスに取り込みます。");
    case PictureCommand::ExportImage:
      return QStringLiteral("画像として書き出す: キャンバスか8つの矢印を PNG に書き出します。");
    case PictureCommand::Select:
      return QStringLiteral(
          "範囲選択: ドラッグで四角い範囲を選び、中をドラッグするか矢印キーで動かします。"
          "Enterキーで確定、Escキーで取り消します。");
    case PictureCommand::DeleteSelection:
      return QStringLiteral("選択範囲を消去: 選択範囲を透明色にします。");
  }
  // Reached only by a value outside the enumerators, such as one made by a cast. The caller then
  // gets an empty text.
  return {};
}

QString ArrowSetCommandHelpText(ArrowSetCommand command) {
  switch (command) {
    case ArrowSetCommand::MirrorLeftRight:
      return QStringLiteral("左右対称に描く: 中央の縦線で折り返した位置にも描きます。");
    case ArrowSetCommand::MirrorTopBottom:
      return QStringLiteral("上下対称に描く: 中央の横線で折り返した位置にも描きます。");
    case ArrowSetCommand::FourDirections:
      return QStringLiteral(
          "4方向を作成: キャンバスの絵の向きを選んで回転させ、同じプレイヤーの4つの矢印に書き込み"
          "ます。");
    case ArrowSetCommand::Copy1PTo2P:
      return QStringLiteral("1Pの矢印を2Pにコピー: 1Pの4つの矢印を2Pの同じ向きに書き込みます。");
    case ArrowSetCommand::Copy2PTo1P:
      return QStringLiteral("2Pの矢印を1Pにコピー: 2Pの4つの矢印を1Pの同じ向きに書き込みます。");
    case ArrowSetCommand::RevertSelected:
      return QStringLiteral(
          "選択中の矢印をカードの内容に戻す: 印の付いた矢印を、最後に読み込んだか保存したときの"
          "絵に戻します。");
    case ArrowSetCommand::RevertAll:
      return QStringLiteral(
          "すべての矢印をカードの内容に戻す: 8つの矢印を、最後に読み込んだか保存したときの絵に"
          "戻します。");
  }
  return {};
}

QString AnimationCommandHelpText(AnimationCommand command) {
  switch (command) {
    case AnimationCommand::LiveView:
      return QStringLiteral(
          "キャンバスをゲームと同じ動きで表示する小さなウインドウを開きます。描くとすぐに反映されま"
          "す。");
    case AnimationCommand::GameColours:
      return QStringLiteral(
          "キャンバスとパレットを、ゲームでの色（点滅と流れる虹色）で表示します。");
    case AnimationCommand::RainbowBrush:
      return QStringLiteral(
          "自由描画と直線で、描いた順に虹色を並べます（左ボタンは5→13、右ボタンは13→5）。");
    case AnimationCommand::ExportAnimation:
      return QStringLiteral("8つの矢印のプレビューをアニメーションGIFとして書き出します。");
  }
  return {};
}

Words SwatchHelpText(int code) {
  // Every swatch starts from its colour's help text. Only the rainbow codes are wrapped in the
  // SwatchRainbow phrase, which takes that text as its one argument.
  Words text = ColourHelpText(code);
  if (!IsRainbowCode(code)) return text;
  return {EditorPhrase::SwatchRainbow, {std::move(text)}};
}

QString SymmetryHelpText(Symmetry symmetry) {
  // Both flags are tested first. If LeftRight were tested alone first, it would return the
  // left-right text and the combined mode would never be named.
  if (symmetry.LeftRight && symmetry.TopBottom) {
    return QStringLiteral("（上下左右対称: 軸は中央の縦横の線）");
  }
  if (symmetry.LeftRight) return QStringLiteral("（左右対称: 軸は中央の縦線）");
  if (symmetry.TopBottom) return QStringLiteral("（上下対称: 軸は中央の横線）");
  // With both modes off the result is empty, so the Draw hover text ends with no note.
  return {};
}

Words HoverText(const AppState& state, HoverArea area, int pointCode) {
  switch (area) {
    case HoverArea::Window:
      return QStringLiteral("ヘルプを表示するにはF1キーを押してください。");
    case HoverArea::ToolBox:
      return QStringLiteral("クリックでツールを選択できます。");
    case HoverArea::Palette:
      return QStringLiteral("ボタンクリックで色を選択できます。");
    case HoverArea::CursorXY:
      return QStringLiteral("カーソルの座標が表示されます。");
    case HoverArea::Draw:
      return QStringLiteral("ボタンクリックで描画できます。") +
             SymmetryHelpText(state.DrawSymmetry);
    case HoverArea::LeftPen:
      // Pen 0 is the left button's pen and pen 1 the right's, the same order ChoosePenColour
      // writes.
      return ColourHelpText(state.PenColours[0]);
    case HoverArea::RightPen:
      return ColourHelpText(state.PenColours[1]);
    case HoverArea::PointColour:
      return ColourHelpText(pointCode);
    case HoverArea::ArrowList:
      // GET is checked first, so it wins when both flags are set. With neither flag set, the text
      // offers a double-click GET instead.
      if (state.GetMode) return QStringLiteral("クリックでGETできます。");
      if (state.SetMode) return QStringLiteral("クリックでSETできます。");
      return QStringLiteral("ダブルクリックでGETできます。");
  }
  return {};
}

unsigned ChoosePenColour(AppState& state, int column, int row, unsigned buttons) {
  // A negative code means the press hit no swatch, so no pen changes and the returned mask is 0.
  const int swatch = PaletteSwatchCode(column, row);
  if (swatch < 0) return 0;
  const auto code = static_cast<ColourIndex>(swatch);
  unsigned changed = 0;
  // Both bits may be set at once. A mask of kLeftButton | kRightButton gives both pens the colour
  // and returns both bits. Any other bits in `buttons` are ignored.
  if (buttons & kLeftButton) {
    state.PenColours[0] = code;
    changed |= kLeftButton;
  }
  if (buttons & kRightButton) {
    state.PenColours[1] = code;
    changed |= kRightButton;
  }
  return changed;
}

QString NumberText(int n) {
  // For example, 42 gives " 42" and -7 gives " -7".
  return QLatin1Char(' ') + QString::number(n);
}

}  // namespace zantle
