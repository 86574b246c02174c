// The readout label paints what a plain label with the same text, font, alignment
// and background paints, for every reading it has laid out before or not.
#include "ui/readout_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "ui/fonts.h"

namespace zantle {
namespace {

// On a cyan ground, which a transparent label lets show (no window background is
// drawn for it).
QImage Render(QLabel& label) {
  QImage image(label.size(), QImage::Format_RGB32);
  image.fill(Qt::cyan);
  label.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

TEST(ReadoutLabel, PaintsLikeAPlainLabel) {
  for (const bool opaque : {true, false})
    for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignRight}) {
      QLabel plain;
      ReadoutLabel readout;
      for (QLabel* label : {&plain, static_cast<QLabel*>(&readout)}) {
        label->setFont(ReadoutFont());
        label->setAlignment(align | Qt::AlignVCenter);
        label->setAutoFillBackground(opaque);
        label->resize(57, 17);
      }
      EXPECT_EQ(Render(readout).pixel(0, 0) == QColor(Qt::cyan).rgb(), !opaque);
      // Twice round, so that the second round paints texts laid out before.
      for (int round = 0; round < 2; ++round) {
        for (const char* text : {"X : 0", "X :  5", "X :  31", " 14"}) {
          plain.setText(QString::fromLatin1(text));
          readout.setText(QString::fromLatin1(text));
          EXPECT_EQ(Render(readout), Render(plain))
              << text << " align " << int(align) << " opaque " << opaque;
        }
      }
    }
}

}  // namespace
}  // namespace zantle
