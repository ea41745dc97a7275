#include "gui/platform/HelpWindow.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/text/TextFile.h"
#include "gui/platform/Platform.h"
#include "gui/resources/Resources.h"

HelpWindow::HelpWindow(Platform &platform, const QString &helpFile, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_browser(new QTextBrowser), m_search(new QLineEdit),
      m_index(new QListWidget)
{
    setWindowTitle(QStringLiteral("Aide de Kivro"));
    setObjectName(QStringLiteral("HelpWindow"));

    auto *indexPanel = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPanel);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchLabel = new QLabel(QStringLiteral("&Mot-clé :"));
    searchLabel->setBuddy(m_search);
    indexLayout->addWidget(searchLabel);
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(m_index);
    m_index->setAccessibleName(QStringLiteral("Index"));

    // The help file may be anyone's: its links move within it, and only web
    // addresses leave it, through the platform like every other link.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    auto *splitter = new QSplitter;
    splitter->addWidget(indexPanel);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 480});

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Fermer"));
    // Enter belongs to the keyword box and the index (it opens the topic):
    // it must not also close the window.
    close->setAutoDefault(false);
    close->setDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addWidget(buttons);
    resize(680, 480);

    const QString html = loadDocument(helpFile);
    m_browser->setHtml(html);
    m_keywords = keywordIndex(html);
    filterIndex({});

    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(m_search, &QLineEdit::returnPressed, this, &HelpWindow::openSelected);
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::openSelected);
    connect(m_index, &QListWidget::itemClicked, this, &HelpWindow::openSelected);
}

QString HelpWindow::loadDocument(const QString &helpFile)
{
    QFile file(helpFile);
    if (!helpFile.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QString text = TextFile::decode(file.read(4 * 1024 * 1024));
        if (Qt::mightBeRichText(text))
            return text;
    }
    initKivroResources();
    QFile builtIn(QStringLiteral(":/help/aide.html"));
    builtIn.open(QIODevice::ReadOnly);
    return QString::fromUtf8(builtIn.readAll());
}

QList<HelpWindow::Keyword> HelpWindow::keywordIndex(const QString &html)
{
    static const QRegularExpression anchor(
        QStringLiteral("<a\\s+name\\s*=\\s*\"([^\"]+)\"\\s+title\\s*=\\s*\"([^\"]+)\""),
        QRegularExpression::CaseInsensitiveOption);
    QList<Keyword> keywords;
    for (auto it = anchor.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        keywords.append({match.captured(2), match.captured(1)});
    }
    std::sort(keywords.begin(), keywords.end(),
              [](const Keyword &a, const Keyword &b) { return QString::localeAwareCompare(a.title, b.title) < 0; });
    return keywords;
}

void HelpWindow::showContents()
{
    m_browser->scrollToAnchor(QStringLiteral("sommaire"));
    m_browser->setFocus();
}

void HelpWindow::showSearch(const QString &keyword)
{
    m_search->setText(keyword);
    m_search->setFocus();
}

void HelpWindow::showContext(int context)
{
    m_browser->scrollToAnchor(QStringLiteral("contexte%1").arg(context));
    m_browser->setFocus();
}

void HelpWindow::filterIndex(const QString &text)
{
    m_index->clear();
    for (const Keyword &keyword : std::as_const(m_keywords)) {
        if (keyword.title.startsWith(text, Qt::CaseInsensitive)) {
            auto *item = new QListWidgetItem(keyword.title, m_index);
            item->setData(Qt::UserRole, keyword.anchor);
        }
    }
    if (m_index->count() > 0)
        m_index->setCurrentRow(0);
}

void HelpWindow::followLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"ftp") {
        if (!url.host().isEmpty())
            m_platform.openUrl(url.toString());
        return;
    }
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
        m_browser->scrollToAnchor(url.fragment());
    // Anything else (local files, other schemes, other documents) is not followed.
}

void HelpWindow::openSelected()
{
    if (QListWidgetItem *item = m_index->currentItem())
        m_browser->scrollToAnchor(item->data(Qt::UserRole).toString());
}
