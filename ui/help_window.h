// The program's help window: shows the Japanese help document AppDir + "Zantle.html"
// at its contents, at one of its topics or at a search page listing the topics
// that FindHelpTopics finds. One help window at a time: a second request raises
// the open one.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "editor/help_topics.h"

class QLineEdit;
class QStackedWidget;
class QTextBrowser;

namespace zantle {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent);

  // Shows the document at `path`, whose text is `html`.
  void Load(const QString& path, const QString& html);
  // The contents list at the top of the document.
  void ShowContents();
  // The topic with the given anchor.
  void ShowTopic(const QString& anchor);
  // The search page with the field focused.
  void ShowSearch();

  QTextBrowser* Document() const { return document_; }
  QLineEdit* SearchField() const { return searchField_; }
  QTextBrowser* Results() const { return results_; }
  bool SearchShown() const;

 private:
  void ListResults();

  QList<HelpTopic> topics_;
  QStackedWidget* pages_;
  QTextBrowser* document_;
  QLineEdit* searchField_;
  QTextBrowser* results_;
};

// Opens (or raises) the help window at the contents. False when the help file is
// missing or unreadable; `error` then says why in Japanese.
bool ShowHelpContents(QWidget* parent, const QString& appDir, QString* error);
// Opens (or raises) the help window at its search page.
bool ShowHelpSearch(QWidget* parent, const QString& appDir, QString* error);
// Opens (or raises) the help window at the topic with the given anchor.
bool ShowHelpTopic(QWidget* parent, const QString& appDir, const QString& anchor, QString* error);

}  // namespace zantle
