/*
 * Both fonts come from one helper that lists the gothic families in order of preference, so the
 * first one installed is used.
 */
#include "ui/fonts.h"

#include <QStringList>

namespace zantle {

namespace {

QFont GothicFont(int points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                    QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont UiFont() {
  return GothicFont(9, false);
}
QFont ReadoutFont() {
  return GothicFont(12, true);
}

}  // namespace zantle
