#pragma once

#include "TestFiles.h"
#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/legacy/PadWriter.h"
#include "core/settings/PickLists.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <optional>

/// What one run of kivro-pad gave.
struct PadRun {
    int status = -1; ///< exit status; -1 when it crashed or did not finish
    QByteArray out;
    QByteArray err;
};

/// kivro-pad's environment: `home` as its home, so the user's own lists never count.
inline QProcessEnvironment padEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    return environment;
}

/// What a run gave; a run that did not end in time is killed and gives nothing.
inline PadRun finishedRun(QProcess &process, bool finished)
{
    PadRun run;
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

/// Runs the built kivro-pad with the arguments in `directory` (the current
/// one by default), which is also its home: the user's own lists never count.
/// `input`, when given, comes on its standard input through a pipe.
inline PadRun runKivroPad(const QStringList &arguments, const QString &directory = QDir::currentPath(),
                          const std::optional<QByteArray> &input = std::nullopt)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessEnvironment(padEnvironment(directory));
    process.start(QStringLiteral(KIVRO_PAD), arguments);
    if (input) {
        process.write(*input);
        process.closeWriteChannel();
    }
    return finishedRun(process, process.waitForFinished(120000));
}

/// Runs kivro-pad as runKivroPad() does, with `input` on its standard input,
/// while this process's event loop runs: a server the test started answers it.
inline PadRun runKivroPadServed(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.setProcessEnvironment(padEnvironment(QDir::currentPath()));
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(KIVRO_PAD), arguments);
    process.write(input);
    process.closeWriteChannel();
    loop.exec();
    return finishedRun(process, process.state() == QProcess::NotRunning);
}

/// The same with these bytes on standard input, in the current directory.
inline PadRun runKivroPadOn(const QByteArray &input, const QStringList &arguments)
{
    return runKivroPad(arguments, QDir::currentPath(), input);
}

/// Writes a program file holding the initial sheet with these fields set, by element.
inline void writeProgramFile(const QString &path, const QHash<QString, QString> &texts)
{
    PadDocument document = PadDocument::initial();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        document.setText(FieldTable::findElement(it.key())->name, it.value());
    TextFile::writeLines(path, Pad::programPart(document));
}

/// The value `kivro-pad show` gives for an element, nothing when it lists no such line.
inline std::optional<QString> shownValue(const QByteArray &listing, const QString &element)
{
    const QString prefix = element + u'\t';
    for (const QString &line : QString::fromUtf8(listing).split(u'\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return std::nullopt;
}

/// The names `kivro-pad show` lists, sorted as a JSON object's keys are.
inline QStringList shownNames(const QByteArray &listing)
{
    QStringList names;
    for (const QString &line : QString::fromUtf8(listing).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u'\t', 0, 0);
    names.sort();
    return names;
}

/// Where kivro-pad run in `home` reads its pick lists unless told otherwise.
inline QString homeListFile(const QString &home) { return home + QStringLiteral("/.config/Kivro/Kivro.cbx"); }

/// Writes a pick-list file whose only items are these languages.
inline void writeLanguageList(const QString &path, const QStringList &languages)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QList<QStringList> lists;
    for (const PickListDef &list : PickLists::lists())
        lists.append(qstrcmp(list.control, "CheckListBox1") == 0 ? languages : QStringList());
    TextFile::writeLines(path, PickLists::format(lists));
}
