// The program's help window: shows the Japanese help document AppDir + "Zantle.html"
// at its contents or at a search page.
#pragma once

#include <QString>
#include <QWidget>

namespace zantle {

class HelpWindow;

// Opens (or raises) the help window at the contents. False when the help file is
// missing or unreadable; `error` then says why in Japanese.
bool ShowHelpContents(QWidget* parent, const QString& appDir, QString* error);
// Opens (or raises) the help window at its search page.
bool ShowHelpSearch(QWidget* parent, const QString& appDir, QString* error);

}  // namespace zantle
