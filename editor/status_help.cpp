#include "editor/status_help.h"

#include <array>
#include <utility>

#include "canvas/colour_table.h"
#include "canvas/rainbow_brush.h"
#include "editor/editor_phrases.h"
#include "editor/tool_selection.h"

namespace zantle {

Words ToolHelpText(int tool) {
  static constexpr std::array<EditorPhrase, kToolCount> kTexts = {
      EditorPhrase::FreehandHelp,
      EditorPhrase::LineHelp,
      EditorPhrase::UndoHelp,
      EditorPhrase::RectangleHelp,
      EditorPhrase::FilledRectangleHelp,
      EditorPhrase::GetHelp,
      EditorPhrase::CircleHelp,
      EditorPhrase::FilledCircleHelp,
      EditorPhrase::SetHelp,
      EditorPhrase::FillHelp,
      EditorPhrase::GridHelp,
      EditorPhrase::PreviewHelp,
      EditorPhrase::RotateLeftHelp,
      EditorPhrase::RotateHalfHelp,
      EditorPhrase::RotateRightHelp,
  };
  if (tool == kToolSelect) {
    return {EditorPhrase::Then,
            {PictureCommandHelpText(PictureCommand::Select), ToolKeyHelp(tool)}};
  }
  if (tool < 0 || tool >= kToolCount) return {};
  return {EditorPhrase::Then, {kTexts[static_cast<size_t>(tool)], ToolKeyHelp(tool)}};
}

Words PictureCommandHelpText(PictureCommand command) {
  switch (command) {
    case PictureCommand::Copy:
      return EditorPhrase::CopyHelp;
    case PictureCommand::Paste:
      return EditorPhrase::PasteHelp;
    case PictureCommand::ImportImage:
      return EditorPhrase::ImportImageHelp;
    case PictureCommand::ExportImage:
      return EditorPhrase::ExportImageHelp;
    case PictureCommand::Select:
      return EditorPhrase::SelectHelp;
    case PictureCommand::DeleteSelection:
      return EditorPhrase::DeleteSelectionHelp;
  }
  return {};
}

Words ArrowSetCommandHelpText(ArrowSetCommand command) {
  switch (command) {
    case ArrowSetCommand::MirrorLeftRight:
      return EditorPhrase::MirrorLeftRightHelp;
    case ArrowSetCommand::MirrorTopBottom:
      return EditorPhrase::MirrorTopBottomHelp;
    case ArrowSetCommand::FourDirections:
      return EditorPhrase::FourDirectionsHelp;
    case ArrowSetCommand::Copy1PTo2P:
      return EditorPhrase::Copy1PTo2PHelp;
    case ArrowSetCommand::Copy2PTo1P:
      return EditorPhrase::Copy2PTo1PHelp;
    case ArrowSetCommand::RevertSelected:
      return EditorPhrase::RevertSelectedHelp;
    case ArrowSetCommand::RevertAll:
      return EditorPhrase::RevertAllHelp;
  }
  return {};
}

Words AnimationCommandHelpText(AnimationCommand command) {
  switch (command) {
    case AnimationCommand::LiveView:
      return EditorPhrase::LiveViewHelp;
    case AnimationCommand::GameColours:
      return EditorPhrase::GameColoursHelp;
    case AnimationCommand::RainbowBrush:
      return EditorPhrase::RainbowBrushHelp;
    case AnimationCommand::ExportAnimation:
      return EditorPhrase::ExportAnimationHelp;
  }
  return {};
}

Words SwatchHelpText(int code) {
  Words text = ColourHelpText(code);
  if (!IsRainbowCode(code)) return text;
  return {EditorPhrase::RainbowSwatchHelp, {std::move(text)}};
}

Words SymmetryHelpText(Symmetry symmetry) {
  if (symmetry.LeftRight && symmetry.TopBottom) return EditorPhrase::SymmetryBothHelp;
  if (symmetry.LeftRight) return EditorPhrase::SymmetryLeftRightHelp;
  if (symmetry.TopBottom) return EditorPhrase::SymmetryTopBottomHelp;
  return {};
}

Words HoverText(const AppState& state, HoverArea area, int pointCode) {
  switch (area) {
    case HoverArea::Window:
      return EditorPhrase::WindowHover;
    case HoverArea::ToolBox:
      return EditorPhrase::ToolBoxHover;
    case HoverArea::Palette:
      return EditorPhrase::PaletteHover;
    case HoverArea::CursorXY:
      return EditorPhrase::CursorHover;
    case HoverArea::Draw:
      return {EditorPhrase::DrawHover, {SymmetryHelpText(state.DrawSymmetry)}};
    case HoverArea::LeftPen:
      return ColourHelpText(state.PenColours[0]);
    case HoverArea::RightPen:
      return ColourHelpText(state.PenColours[1]);
    case HoverArea::PointColour:
      return ColourHelpText(pointCode);
    case HoverArea::ArrowList:
      if (state.GetMode) return EditorPhrase::ArrowListGetHover;
      if (state.SetMode) return EditorPhrase::ArrowListSetHover;
      return EditorPhrase::ArrowListHover;
  }
  return {};
}

unsigned ChoosePenColour(AppState& state, int column, int row, unsigned buttons) {
  const int swatch = PaletteSwatchCode(column, row);
  if (swatch < 0) return 0;
  const auto code = static_cast<ColourIndex>(swatch);
  unsigned changed = 0;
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
  return QLatin1Char(' ') + QString::number(n);
}

}  // namespace zantle
