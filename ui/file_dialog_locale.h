// Qt's own file dialog writes file sizes and modification dates in the system's
// locale, whatever the application's default locale is; the editor's dialogs show
// them in the default locale (Japanese, see UseJapaneseLocale) like every other
// text of theirs.
#pragma once

class QFileDialog;

namespace zantle {

// Puts a view over the (non-native) dialog's file list that writes the size and
// date columns in the default locale; names, types, sorting and choosing a file
// are the dialog's own. Call before the dialog is shown.
void ShowSizesAndDatesInDefaultLocale(QFileDialog& dialog);

}  // namespace zantle
