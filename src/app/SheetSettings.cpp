// The settings file "Kivro.ini": five lines in the current directory, read at
// the first activation and written at shut-down.
#include "app/TZuzuva.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFileInfo>

void TZuzuva::ChargeIni()
{
    if (!QFileInfo::exists(SettingsFile::fileName()))
        return;
    QStringList lines;
    try {
        lines = TextFile::readLines(SettingsFile::fileName());
    } catch (const KivroError &) {
        // An unreadable settings file counts as empty: paths empty, automatic opening off.
    }
    const Settings settings = SettingsFile::parse(lines);
    FichierProg = settings.programFile;
    FichierSoc = settings.publisherFile;
    AutoOuvre = settings.autoOpen;
    CheminCml = settings.defaultCml;
    CheminNav = settings.browser;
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
    TextFile::writeLines(SettingsFile::fileName(),
                         SettingsFile::format({FichierProg, FichierSoc, AutoOuvre, CheminCml, CheminNav}));
}

void TZuzuva::GetIni(int &autoOuvre, QString &prog, QString &soc)
{
    autoOuvre = AutoOuvre == 1 ? 1 : 0;
    prog = FichierProg;
    soc = FichierSoc;
}

void TZuzuva::SetIni(int autoOuvre) { AutoOuvre = autoOuvre ? 1 : 0; }

void TZuzuva::Editeur()
{
    // Cancel changes nothing.
    const std::optional<QString> path =
        m_platform.inputBox(this, QStringLiteral("Chemin cml par défaut"), QStringLiteral("Chemin cml"), FichierSoc);
    if (path)
        CheminCml = *path;
}
