// The settings file "Kivro.ini": five lines in the current directory, read at
// the first activation and written at shut-down.
#include "app/TZuzuva.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSettingsFile = QStringLiteral("Kivro.ini");

/// The whole number at the start of a line (after blanks, up to the next
/// blank or control character); 0 when there is none.
int leadingNumber(const QString &line)
{
    qsizetype begin = 0;
    while (begin < line.size() && line.at(begin).unicode() <= 0x20)
        ++begin;
    qsizetype end = begin;
    while (end < line.size() && line.at(end).unicode() > 0x20)
        ++end;
    bool ok = false;
    const int value = line.mid(begin, end - begin).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

void TZuzuva::ChargeIni()
{
    if (!QFileInfo::exists(kSettingsFile))
        return;
    QStringList lines;
    try {
        lines = TextFile::readLines(kSettingsFile);
    } catch (const KivroError &) {
        // An unreadable settings file counts as empty: paths empty, automatic opening off.
    }
    // Each value keeps its own line: a bad or empty third line shifts nothing.
    FichierProg = lines.value(0);
    FichierSoc = lines.value(1);
    AutoOuvre = leadingNumber(lines.value(2));
    CheminCml = lines.value(3);
    CheminNav = lines.value(4);
    m_progFileInUse = false;
    m_socFileInUse = false;

    if (!CheminCml.isEmpty())
        FichierSoc = CheminCml;
    if (!FichierProg.isEmpty() && !QFileInfo::exists(FichierProg)) {
        // A program file moved into the start directory is found there.
        const QString name = QFileInfo(FichierProg).fileName();
        FichierProg = !name.isEmpty() && QFileInfo(name).isFile()
                          ? QDir::toNativeSeparators(QDir::current().absoluteFilePath(name))
                          : QString();
    }
}

void TZuzuva::SauveIni()
{
    TextFile::writeLines(kSettingsFile, {FichierProg, FichierSoc, QString::number(AutoOuvre), CheminCml, CheminNav});
}

void TZuzuva::GetIni(int &autoOuvre, QString &prog, QString &soc)
{
    autoOuvre = AutoOuvre == 1 ? 1 : 0;
    prog = FichierProg;
    soc = FichierSoc;
}

void TZuzuva::SetIni(int autoOuvre)
{
    AutoOuvre = autoOuvre ? 1 : 0;
}

void TZuzuva::Editeur()
{
    // Cancel changes nothing.
    const std::optional<QString> path =
        m_platform.inputBox(this, QStringLiteral("Chemin cml par défaut"), QStringLiteral("Chemin cml"), FichierSoc);
    if (path)
        CheminCml = *path;
}
