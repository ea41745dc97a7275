// The settings file "Kivro.ini": five lines and the recent files, in the
// user's folder, read at the first activation and written at shut-down.
#include "core/settings/SettingsFile.h"
#include "core/settings/UserFiles.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/sheet/TZuzuva.h"

#include <QDir>
#include <QFileInfo>

void TZuzuva::ChargeIni()
{
    const QString path = QDir(m_platform.userFolder()).filePath(SettingsFile::fileName());
    if (!QFileInfo::exists(path))
        return;
    QStringList lines;
    try {
        lines = TextFile::readLines(path);
    } catch (const KivroError &) {
        // An unreadable settings file counts as empty: paths empty, automatic opening off.
    }
    const Settings settings = SettingsFile::parse(lines);
    FichierProg = settings.programFile;
    FichierSoc = settings.publisherFile;
    AutoOuvre = settings.autoOpen;
    CheminCml = settings.defaultCml;
    CheminNav = settings.browser;
    m_recentFiles = settings.recentFiles;
    exportVersion = settings.padVersion;
    m_session.part(SheetPart::Program).inUse = false;
    m_session.part(SheetPart::Publisher).inUse = false;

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

void TZuzuva::SauveIni() { UserFiles::write(m_platform.userFolder(), {settingsFile()}); }

UserFiles::File TZuzuva::settingsFile() const
{
    const QStringList lines =
        SettingsFile::format({FichierProg, FichierSoc, AutoOuvre, CheminCml, CheminNav, m_recentFiles, exportVersion});
    return {SettingsFile::fileName(), TextFile::encode(TextFile::joinLines(lines))};
}

void TZuzuva::saveSettingsAndLists()
{
    QList<UserFiles::File> files{settingsFile()};
    if (const std::optional<UserFiles::File> lists = pickListFile())
        files.append(*lists);
    UserFiles::write(m_platform.userFolder(), files);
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
