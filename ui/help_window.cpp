/*
 * Shows the help file in one reused window: a browser page with back and forward history, and a
 * search page listing matching topics as links. Each Show function goes through PrepareWindow. It
 * reads the file, makes the window only when none is open, and loads it again every time. Present
 * then raises the window before the contents, the search page or a topic is chosen. A failed read
 * makes no window and reports the reason through `error`.
 */
#include "ui/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "wording/wording.h"

namespace zantle {

namespace {

// The help window on screen, if any.
QPointer<HelpWindow>& OpenWindow() {
  // The QPointer turns null once the window deletes itself on close, so the next call makes a new
  // window instead of touching a deleted one.
  static QPointer<HelpWindow> window;
  return window;
}

// Opens the help window (a new one, or the one already up) on the current help
// file; nullptr when the file cannot be read.
HelpWindow* PrepareWindow(QWidget* parent, const QString& appDir, QString* error) {
  const QString path = HelpFilePath(appDir);
  QString html;
  Words why;
  if (!ReadHelpFile(path, &html, &why)) {
    // `error` may be null; the call still fails, and the reason is lost.
    if (error) *error = Word(why);
    return nullptr;
  }
  QPointer<HelpWindow>& window = OpenWindow();
  // `parent` counts only when the window is made; later calls reuse the open window whatever
  // parent they pass.
  if (!window) window = new HelpWindow(parent);
  window->Load(path, html);
  return window;
}

void Present(HelpWindow* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      pages_(new QStackedWidget(this)),
      document_(new QTextBrowser(this)),
      searchField_(new QLineEdit(this)),
      results_(new QTextBrowser(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Zantle ヘルプ"));
  resize(680, 560);

  auto* contentsButton = new QPushButton(QStringLiteral("目次(&C)"), this);
  auto* searchButton = new QPushButton(QStringLiteral("検索(&S)"), this);
  auto* backButton = new QPushButton(QStringLiteral("戻る(&B)"), this);
  auto* forwardButton = new QPushButton(QStringLiteral("進む(&F)"), this);
  // Both stay disabled until the browser's backwardAvailable or forwardAvailable signal reports
  // history to walk.
  backButton->setEnabled(false);
  forwardButton->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {contentsButton, searchButton, backButton, forwardButton}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();

  document_->setObjectName(QStringLiteral("helpDocument"));
  document_->setOpenExternalLinks(true);

  auto* searchPage = new QWidget(this);
  auto* prompt = new QLabel(
      QStringLiteral("探したい語句を入力してください(&W)。空白で区切ると、すべての語句を含む"
                     "トピックを探します。"),
      searchPage);
  prompt->setWordWrap(true);
  prompt->setBuddy(searchField_);
  searchField_->setObjectName(QStringLiteral("helpSearchField"));
  searchField_->setClearButtonEnabled(true);
  results_->setObjectName(QStringLiteral("helpResults"));
  // The result list does not follow links itself. The anchorClicked handler below takes the
  // fragment and shows that topic in the document page.
  results_->setOpenLinks(false);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->setContentsMargins(0, 0, 0, 0);
  searchLayout->addWidget(prompt);
  searchLayout->addWidget(searchField_);
  searchLayout->addWidget(results_, 1);

  pages_->addWidget(document_);
  pages_->addWidget(searchPage);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(pages_, 1);

  connect(contentsButton, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(searchButton, &QPushButton::clicked, this, &HelpWindow::ShowSearch);
  // Switching to the document page first lets Back and Forward work from the search page too.
  connect(backButton, &QPushButton::clicked, this, [this] {
    pages_->setCurrentWidget(document_);
    document_->backward();
  });
  connect(forwardButton, &QPushButton::clicked, this, [this] {
    pages_->setCurrentWidget(document_);
    document_->forward();
  });
  connect(document_, &QTextBrowser::backwardAvailable, backButton, &QWidget::setEnabled);
  connect(document_, &QTextBrowser::forwardAvailable, forwardButton, &QWidget::setEnabled);
  connect(searchField_, &QLineEdit::textChanged, this, &HelpWindow::ListResults);
  connect(results_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { ShowTopic(url.fragment()); });
}

void HelpWindow::Load(const QString& path, const QString& html) {
  topics_ = HelpTopicsOf(html);
  const QUrl url = QUrl::fromLocalFile(path);
  // For the file already shown, reload keeps the history. For a different file, the history is
  // cleared first so that Back cannot lead into the old one.
  if (document_->source().adjusted(QUrl::RemoveFragment) == url) {
    document_->reload();
  } else {
    document_->clearHistory();
    document_->setSource(url);
  }
  // Rebuilds the list from the new topics, for whatever text the search field already holds.
  ListResults();
}

void HelpWindow::ShowContents() {
  // An empty anchor means the source without its fragment. Resetting the scroll bar covers the
  // case where that is already the source and no navigation happens.
  ShowTopic(QString());
  document_->verticalScrollBar()->setValue(0);
}

void HelpWindow::ShowTopic(const QString& anchor) {
  pages_->setCurrentWidget(document_);
  QUrl url = document_->source().adjusted(QUrl::RemoveFragment);
  if (!anchor.isEmpty()) url.setFragment(anchor);
  // Navigating only on a changed URL keeps a repeated topic out of the history. scrollToAnchor
  // still brings the topic back into view if it was scrolled away.
  if (url != document_->source()) document_->setSource(url);
  if (!anchor.isEmpty()) document_->scrollToAnchor(anchor);
  document_->setFocus();
}

void HelpWindow::ShowSearch() {
  // Index 1 is the search page, the second widget added to pages_; SearchShown tests the same
  // index.
  pages_->setCurrentIndex(1);
  searchField_->setFocus();
  searchField_->selectAll();
}

bool HelpWindow::SearchShown() const {
  return pages_->currentIndex() == 1;
}

void HelpWindow::ListResults() {
  const QString query = searchField_->text();
  const QList<HelpTopic> found = FindHelpTopics(topics_, query);
  QString html;
  if (found.isEmpty()) {
    html = QStringLiteral("<p>該当するトピックはありません。</p>");
  } else {
    // simplified() lets a query of only spaces take the plain list heading rather than the count
    // heading.
    html = query.simplified().isEmpty()
               ? QStringLiteral("<p>トピックの一覧：</p><ul>")
               : QStringLiteral("<p>%1 件のトピックが見つかりました：</p><ul>").arg(found.size());
    for (const HelpTopic& topic : found) {
      // Escaping keeps a title such as "a<b" showing as text, so it cannot break the link markup.
      html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                  .arg(topic.Anchor.toHtmlEscaped(), topic.Title.toHtmlEscaped());
    }
    html += QStringLiteral("</ul>");
  }
  results_->setHtml(html);
}

bool ShowHelpContents(QWidget* parent, const QString& appDir, QString* error) {
  HelpWindow* window = PrepareWindow(parent, appDir, error);
  if (!window) return false;
  // The window is shown and activated before the page is chosen, so the focus that page sets lands
  // in an active window.
  Present(window);
  window->ShowContents();
  return true;
}

bool ShowHelpSearch(QWidget* parent, const QString& appDir, QString* error) {
  HelpWindow* window = PrepareWindow(parent, appDir, error);
  if (!window) return false;
  Present(window);
  window->ShowSearch();
  return true;
}

bool ShowHelpTopic(QWidget* parent, const QString& appDir, const QString& anchor, QString* error) {
  HelpWindow* window = PrepareWindow(parent, appDir, error);
  if (!window) return false;
  Present(window);
  window->ShowTopic(anchor);
  return true;
}

}  // namespace zantle
