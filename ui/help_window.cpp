#include "ui/help_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

namespace zantle {

namespace {

const QString kHelpFileName = QStringLiteral("Zantle.html");

QString PlainTextOf(const QString& html) {
  return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Folds full-width letters and digits, half-width katakana and case, so that what
// the user types matches however the document spells it.
QString SearchForm(const QString& text) {
  return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// The help window on screen, if any.
QPointer<HelpWindow>& OpenWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// Reads AppDir + "Zantle.html"; on failure `error` says why.
bool ReadHelpFile(const QString& path, QString* html, QString* error) {
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (!info.exists()) {
    if (error) *error = QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(shown);
    return false;
  }
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("ヘルプファイル %1 を読み込めません。").arg(shown);
    return false;
  }
  *html = QString::fromUtf8(file.readAll());
  return true;
}

// Opens the help window (a new one, or the one already up) on the current help
// file; nullptr when the file cannot be read.
HelpWindow* PrepareWindow(QWidget* parent, const QString& appDir, QString* error) {
  const QString path = appDir + kHelpFileName;
  QString html;
  if (!ReadHelpFile(path, &html, error)) return nullptr;
  QPointer<HelpWindow>& window = OpenWindow();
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

QList<HelpTopic> HelpTopicsOf(const QString& html) {
  static const QRegularExpression heading(
      QStringLiteral(R"re(<h2\b[^>]*\bid\s*=\s*"([^"]+)"[^>]*>(.*?)</h2\s*>)re"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression bodyEnd(QStringLiteral("</body\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  QList<QRegularExpressionMatch> headings;
  for (auto it = heading.globalMatch(html); it.hasNext();) headings << it.next();
  qsizetype end = html.indexOf(bodyEnd);
  if (end < 0) end = html.size();

  QList<HelpTopic> topics;
  for (qsizetype i = 0; i < headings.size(); ++i) {
    const QRegularExpressionMatch& m = headings[i];
    const qsizetype from = m.capturedEnd();
    const qsizetype to = i + 1 < headings.size() ? headings[i + 1].capturedStart() : end;
    topics.push_back({m.captured(1), PlainTextOf(m.captured(2)),
                      PlainTextOf(html.mid(from, std::max<qsizetype>(0, to - from)))});
  }
  return topics;
}

QList<HelpTopic> FindHelpTopics(const QList<HelpTopic>& topics, const QString& query) {
  const QStringList words = SearchForm(query).simplified().split(u' ', Qt::SkipEmptyParts);
  QList<HelpTopic> found;
  for (const HelpTopic& topic : topics) {
    const QString haystack = SearchForm(topic.Title + u'\n' + topic.Text);
    const bool all = std::all_of(words.begin(), words.end(),
                                 [&](const QString& word) { return haystack.contains(word); });
    if (all) found.push_back(topic);
  }
  return found;
}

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
  if (document_->source().adjusted(QUrl::RemoveFragment) == url) {
    document_->reload();
  } else {
    document_->clearHistory();
    document_->setSource(url);
  }
  ListResults();
}

void HelpWindow::ShowContents() {
  ShowTopic(QString());
  document_->verticalScrollBar()->setValue(0);
}

void HelpWindow::ShowTopic(const QString& anchor) {
  pages_->setCurrentWidget(document_);
  QUrl url = document_->source().adjusted(QUrl::RemoveFragment);
  if (!anchor.isEmpty()) url.setFragment(anchor);
  if (url != document_->source()) document_->setSource(url);
  if (!anchor.isEmpty()) document_->scrollToAnchor(anchor);
  document_->setFocus();
}

void HelpWindow::ShowSearch() {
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
    html = query.simplified().isEmpty()
               ? QStringLiteral("<p>トピックの一覧：</p><ul>")
               : QStringLiteral("<p>%1 件のトピックが見つかりました：</p><ul>").arg(found.size());
    for (const HelpTopic& topic : found) {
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
