// The readout label paints what a plain label with the same text, font and
// alignment paints, for every reading it has laid out before or not.
#include "ui/readout_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "ui/fonts.h"

namespace zantle {
namespace {

QImage Render(QLabel& label) {
  QImage image(label.size(), QImage::Format_RGB32);
  label.render(&image);
  return image;
}

TEST(ReadoutLabel, PaintsLikeAPlainLabel) {
  for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignRight}) {
    QLabel plain;
    ReadoutLabel readout;
    for (QLabel* label : {&plain, static_cast<QLabel*>(&readout)}) {
      label->setFont(ReadoutFont());
      label->setAlignment(align | Qt::AlignVCenter);
      label->setAutoFillBackground(true);
      label->resize(57, 17);
    }
    // Twice round, so that the second round paints texts laid out before.
    for (int round = 0; round < 2; ++round) {
      for (const char* text : {"X : 0", "X :  5", "X :  31", " 14"}) {
        plain.setText(QString::fromLatin1(text));
        readout.setText(QString::fromLatin1(text));
        EXPECT_EQ(Render(readout), Render(plain)) << text << " align " << int(align);
      }
    }
  }
}

}  // namespace
}  // namespace zantle
