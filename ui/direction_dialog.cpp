/*
 * Builds and runs the modal direction question. The radio buttons sit left to right as ↑ ↓ ← →,
 * but each is registered in the button group under the question's own choice index. Four preview
 * labels show the question's precomputed Results for whichever button is checked, and a toggle
 * redraws them through one shared lambda. exec() blocks until the user answers: the checked index
 * comes back on Yes, and nothing on cancel.
 */
#include "ui/direction_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "ui/dialogs.h"
#include "ui/raster_images.h"

namespace zantle {

namespace {

constexpr int kDirections = 4;
constexpr int kPreviewScale = 2;
// The radio buttons left to right: ↑ ↓ ← →.
constexpr int kChoiceOrder[kDirections] = {2, 1, 0, 3};

// Nearest-neighbour scaling turns each pixel into a hard-edged 2 x 2 block, so a picture kSide
// wide fills the label fixed at kSide * 2.
QPixmap PreviewPixmap(const Picture& picture) {
  const QImage image = PictureImage(picture);
  return QPixmap::fromImage(
      image.scaled(image.size() * kPreviewScale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

std::optional<int> AskDirection(QWidget* parent, const WordedDirectionQuestion& question) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("dlgDirection"));
  dialog.setWindowTitle(LiteralWindowTitle(question.Title));
  auto* layout = new QVBoxLayout(&dialog);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* text = new QLabel(question.Text);
  text->setTextFormat(Qt::PlainText);
  layout->addWidget(text);

  auto* choices = new QGroupBox(QStringLiteral("描画ウインドウの矢印の向き"));
  auto* choiceRow = new QHBoxLayout(choices);
  auto* group = new QButtonGroup(&dialog);
  // Buttons are added in display order but take the id c, so idToggled and checkedId report the
  // question's index rather than the position: the leftmost button has id 2.
  for (const int c : kChoiceOrder) {
    auto* button = new QRadioButton(question.Choices[c]);
    button->setObjectName(QStringLiteral("optDirection%1").arg(c));
    group->addButton(button, c);
    choiceRow->addWidget(button);
  }
  layout->addWidget(choices);

  auto* results = new QGroupBox(QStringLiteral("作成される矢印"));
  auto* grid = new QGridLayout(results);
  std::array<QLabel*, kDirections> previews{};
  for (int d = 0; d < kDirections; ++d) {
    previews[d] = new QLabel;
    previews[d]->setObjectName(QStringLiteral("picResult%1").arg(d));
    previews[d]->setFixedSize(kSide * kPreviewScale, kSide * kPreviewScale);
    grid->addWidget(previews[d], 0, d, Qt::AlignHCenter);
    auto* name = new QLabel(question.Slots[d]);
    name->setTextFormat(Qt::PlainText);
    grid->addWidget(name, 1, d, Qt::AlignHCenter);
  }
  layout->addWidget(results);

  const auto show = [&question, &previews](int c) {
    for (int d = 0; d < kDirections; ++d)
      previews[d]->setPixmap(PreviewPixmap(question.Results[c][d]));
  };
  // idToggled fires for the button turned off as well as the one turned on; only the one turned on
  // redraws.
  QObject::connect(group, &QButtonGroup::idToggled, &dialog, [&show](int c, bool on) {
    if (on) show(c);
  });
  // Clamping keeps group->button from being asked for an id it does not have, which would give
  // null: a Preselected of 7 becomes 3.
  const int preselected = std::clamp(question.Preselected, 0, kDirections - 1);
  group->button(preselected)->setChecked(true);
  show(preselected);

  auto* buttons = new QDialogButtonBox;
  QPushButton* yes = buttons->addButton(question.YesText, QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  yes->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // The arrow keys move the choice from the preselected one; Enter writes.
  group->button(preselected)->setFocus();

  // One button was checked before exec and the exclusive group never lets the user uncheck it, so
  // an accepted dialog always has a checked id.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return group->checkedId();
}

}  // namespace zantle
