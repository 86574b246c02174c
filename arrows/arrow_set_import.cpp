#include "arrows/arrow_set_import.h"

#include <QStringList>

#include "arrows/arrow_slots.h"

namespace zantle {

bool IsArrowSetSize(int width, int height) {
  return FitOfSize(width, height, kSlots * kSide, kSide) == ImageFit::Whole;
}

bool ImportArrowSet(AppState& state, Shell& shell, const RgbaImage& image, const QString& title) {
  const ImageCodes codes = MapImageToCodes(image, kSlots * kSide, kSide);
  if (codes.Fit != ImageFit::Whole) {
    shell.ShowMessage(
        MessageIcon::Warning, title,
        QStringLiteral("この画像（%1 × %2）は8つの矢印を並べた画像の大きさですが、拡大した"
                       "ドットごとに1色になっていないので取り込めません。")
            .arg(image.Width)
            .arg(image.Height));
    return false;
  }
  QStringList names;
  for (int slot = 0; slot < kSlots; ++slot) names << SlotName(slot);
  Question question{title,
                    QStringLiteral("この画像は8つの矢印を並べたものです。") + "\n" +
                        QStringLiteral("矢印 %1 の8つをすべてこの画像で置き換えますか？")
                            .arg(names.join(QStringLiteral("、"))),
                    /*WithCancel=*/false, Answer::No};
  question.YesText = QStringLiteral("置き換える");
  question.NoText = QStringLiteral("キャンセル");
  if (shell.Ask(question) != Answer::Yes) return false;
  for (int slot = 0; slot < kSlots; ++slot) {
    Picture& arrow = state.Arrows[slot];
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        arrow[PixelIndex(x, y)] = codes.Codes[kSide * slot + x + codes.Width * y];
      }
    }
    DrawArrowThumb(state, shell, slot);
  }
  state.Dirty = true;
  DrawSlotMarks(state, shell);
  shell.ShowStatus(QStringLiteral("8つの矢印に画像を書き込みました。"));
  return true;
}

}  // namespace zantle
