#include "gui/dialogs/TBlocnotes.h"

#include "core/text/TextFile.h"
#include "gui/platform/CommandGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

/// The path made absolute, with doubled separators folded (a start
/// directory at the root already ends in one).
QString cleanPath(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

QIcon printerIcon()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(5, 1, 9, 7); // paper going in
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(1, 7, 17, 8); // body
    p.setBrush(Qt::white);
    p.drawRect(4, 13, 11, 6); // paper coming out
    p.drawLine(6, 15, 13, 15);
    p.drawLine(6, 17, 11, 17);
    p.setPen(QColor(0x00, 0xA0, 0x00));
    p.drawPoint(15, 9); // power light
    return QIcon(pixmap);
}

} // namespace

TBlocnotes::TBlocnotes(Platform &platform, QWidget *parent) : QDialog(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("TBlocnotes"));
    setWindowTitle(QStringLiteral("Bloc-notes"));
    setProperty("helpContext", 54);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(533, 334);
    // No "System" font outside Windows: the desktop's general font at the same size.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(17);
    setFont(font);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setGeometry(0, 0, 533, 33);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto *print = new QToolButton(bar);
    print->setObjectName(QStringLiteral("SpeedButton9"));
    print->setAutoRaise(true);
    print->setIcon(printerIcon());
    print->setIconSize(QSize(20, 20));
    print->setGeometry(4, 3, 27, 27);
    print->setToolTip(QStringLiteral("Imprimer"));
    print->setAccessibleName(QStringLiteral("Imprimer"));

    auto *close = new QPushButton(QStringLiteral("Fermer"), bar);
    close->setObjectName(QStringLiteral("Button1"));
    close->setGeometry(width() - 125, 3, 90, 27);
    close->setAutoDefault(false); // Enter makes a new line in the memo

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setGeometry(0, 33, 533, 301);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_memo = new QPlainTextEdit(panel);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(QStringLiteral("Bloc-notes"));
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_memo);

    setTabOrder(m_memo, print);
    setTabOrder(print, close);
    connectCommand(print, &QToolButton::clicked, m_platform, this, [this] { Imprimer(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_memo->setFocus();
}

QString TBlocnotes::text() const
{
    // The raw text keeps no-break spaces, which the plain text would turn into spaces.
    QString raw = m_memo->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return raw;
}

void TBlocnotes::Charge(const QString &path)
{
    m_path = cleanPath(path);
    if (!QFileInfo(m_path).isFile())
        return;
    QString content = TextFile::readText(m_path);
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    content.replace(u'\r', u'\n');
    m_memo->setPlainText(content);
    m_savedText = text();
    m_memo->document()->setModified(false);
}

void TBlocnotes::Sauve(const QString &path)
{
    const QString current = text();
    if (current == m_savedText)
        return; // an unchanged text leaves the file and its date alone
    QString content = current;
    content.replace(u'\n', QLatin1String("\r\n"));
    TextFile::writeBytes(cleanPath(path), TextFile::encode(content));
    m_savedText = current;
    m_memo->document()->setModified(false);
}

void TBlocnotes::done(int result)
{
    if (!m_path.isEmpty()) {
        try {
            Sauve(m_path);
        } catch (const KivroError &e) {
            m_platform.error(this, e.message());
            // The first failure keeps the window open so the text can be copied;
            // closing again after being told closes it.
            if (!m_saveFailed) {
                m_saveFailed = true;
                return;
            }
        }
    }
    QDialog::done(result);
}

QStringList TBlocnotes::shownLines() const
{
    QStringList lines;
    const QTextDocument *document = m_memo->document();
    if (document->isEmpty())
        return lines;
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document->documentLayout());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Blocks out of view may not be laid out yet.
        layout->ensureBlockLayout(block);
        const QTextLayout *blockLayout = block.layout();
        const QString paragraph = block.text();
        if (blockLayout->lineCount() == 0)
            lines.append(paragraph);
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

void TBlocnotes::Imprimer() { m_platform.printLines(shownLines(), m_memo->font()); }
