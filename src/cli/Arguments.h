#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

/// The words of one command after its name: positional arguments and options.
///
/// An option takes its value from the next word or after '=' ("--date=2024-05-01");
/// "--" ends the options, so a file may start with a dash.
class Arguments {
public:
    /// Splits `words`. `valued` names the options that take a value ("-o",
    /// "--html"), `flags` those that do not ("--json"). Throws a usage
    /// CommandError for an unknown option, a missing value or an option given twice.
    Arguments(const QStringList &words, const QStringList &valued, const QStringList &flags = {});

    const QStringList &positional() const { return m_positional; }
    /// The value of a valued option, nothing when it is absent.
    std::optional<QString> value(const QString &option) const;
    /// Whether a flag was given.
    bool flag(const QString &option) const { return m_flags.contains(option); }

private:
    QStringList m_positional;
    QHash<QString, QString> m_values;
    QStringList m_flags;
};

/// Takes "--lists FILE" (or "--lists=FILE"), which every command accepts,
/// out of the words before any "--". Throws a usage CommandError for a
/// missing value or the option given twice.
std::optional<QString> takeListsOption(QStringList &words);

/// Whether the words ask for help ("--help" or "-h" before any "--").
bool asksForHelp(const QStringList &words);
