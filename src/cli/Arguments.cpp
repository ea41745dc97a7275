#include "cli/Arguments.h"

#include "cli/CommandError.h"

Arguments::Arguments(const QStringList &words, const QStringList &valued, const QStringList &flags)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (optionsEnded || !word.startsWith(u'-') || word == u"-") {
            m_positional << word;
            continue;
        }
        if (word == u"--") {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = word.startsWith(QLatin1StringView("--")) ? word.indexOf(u'=') : -1;
        const QString name = equals < 0 ? word : word.left(equals);
        if (flags.contains(name)) {
            if (equals >= 0)
                throw CommandError::usage(QStringLiteral("l'option %1 ne prend pas de valeur").arg(name));
            if (m_flags.contains(name))
                throw CommandError::usage(QStringLiteral("option donnée deux fois : %1").arg(name));
            m_flags << name;
            continue;
        }
        if (!valued.contains(name))
            throw CommandError::usage(QStringLiteral("option inconnue : %1").arg(name));
        if (m_values.contains(name))
            throw CommandError::usage(QStringLiteral("option donnée deux fois : %1").arg(name));
        if (equals >= 0) {
            m_values.insert(name, word.mid(equals + 1));
        } else if (i + 1 < words.size()) {
            m_values.insert(name, words.at(++i));
        } else {
            throw CommandError::usage(QStringLiteral("l'option %1 attend une valeur").arg(name));
        }
    }
}

std::optional<QString> Arguments::value(const QString &option) const
{
    const auto found = m_values.constFind(option);
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

std::optional<QString> takeListsOption(QStringList &words)
{
    const QString option = QStringLiteral("--lists");
    std::optional<QString> file;
    for (qsizetype i = 0; i < words.size() && words.at(i) != u"--";) {
        const QString &word = words.at(i);
        const bool joined = word.startsWith(option + u'=');
        if (word != option && !joined) {
            ++i;
            continue;
        }
        if (file)
            throw CommandError::usage(QStringLiteral("option donnée deux fois : %1").arg(option));
        if (!joined && i + 1 >= words.size())
            throw CommandError::usage(QStringLiteral("l'option %1 attend une valeur").arg(option));
        file = joined ? word.mid(option.size() + 1) : words.at(i + 1);
        words.remove(i, joined ? 1 : 2);
    }
    return file;
}

bool asksForHelp(const QStringList &words)
{
    for (const QString &word : words) {
        if (word == u"--")
            return false;
        if (word == u"--help" || word == u"-h")
            return true;
    }
    return false;
}
