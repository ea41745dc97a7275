#pragma once

#include "core/document/Questions.h"

#include <QList>
#include <QStringList>

#include <functional>

/// The session's questions answered from a script, in order, every one
/// recorded. A question the script did not expect, or an answer left
/// unused, is a problem; tests check problems() in cleanup().
class FakeQuestions : public Questions {
public:
    /// Answers the next question; an empty expected text takes any text,
    /// else the question must contain it.
    void answer(Answer answer, const QString &expected = {}) { m_script.append({answer, expected}); }
    /// Runs while the next question is open, as an event arriving under a modal box does.
    std::function<void()> whileAsking;
    /// Runs when the session offers "Enregistrer sous"; it may call the session's saveAs.
    std::function<void(SheetPart)> onSaveElsewhere;

    QStringList asked;
    QStringList warnings;
    QList<SheetPart> savedElsewhere;

    QStringList problems() const
    {
        QStringList found = m_problems;
        for (const Scripted &left : m_script)
            found << QStringLiteral("unused answer for \"%1\"").arg(left.expected);
        return found;
    }

    Answer ask(const QString &text, Choice, std::optional<Answer>) override
    {
        asked << text;
        if (const auto run = std::exchange(whileAsking, {}))
            run();
        if (m_script.isEmpty() || !text.contains(m_script.first().expected)) {
            m_problems << QStringLiteral("unexpected question \"%1\"").arg(text);
            return Answer::Cancel;
        }
        return m_script.takeFirst().answer;
    }
    void warn(const QString &text) override { warnings << text; }
    void saveElsewhere(SheetPart preset) override
    {
        savedElsewhere << preset;
        if (onSaveElsewhere)
            onSaveElsewhere(preset);
    }

private:
    struct Scripted {
        Answer answer;
        QString expected;
    };
    QList<Scripted> m_script;
    QStringList m_problems;
};
