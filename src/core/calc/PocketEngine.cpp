#include "core/calc/PocketEngine.h"

#include "core/text/KivroError.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace {

KivroError divisionByZero() { return KivroError(QStringLiteral("Division par zéro en virgule flottante")); }

KivroError invalidOperation() { return KivroError(QStringLiteral("Opération en virgule flottante incorrecte")); }

/// A finite result, or the error a floating-point unit would raise for it.
double checked(double value)
{
    if (std::isnan(value))
        throw invalidOperation();
    if (std::isinf(value))
        throw KivroError(QStringLiteral("Débordement en virgule flottante"));
    return value;
}

} // namespace

void PocketEngine::reset()
{
    m_display.clear();
    Accu = 0;
    Operande = 0;
    AccuCharge = false;
    Operateur = QChar();
}

void PocketEngine::digit(int value)
{
    if (NouvelleSaisie)
        m_display.clear();
    m_display += QChar(u'0' + value);
    NouvelleSaisie = false;
}

void PocketEngine::comma()
{
    // A second comma is let through on purpose: reading the display reports it.
    m_display += u',';
}

void PocketEngine::equals()
{
    if (!AccuCharge) {
        try {
            Accu = readNumber(m_display);
        } catch (const KivroError &) {
            // The first "=" on a display that is no number just empties it, without a message.
            m_display.clear();
            return;
        }
        AccuCharge = true;
        NouvelleSaisie = true;
        return;
    }
    Operande = readNumber(m_display);
    const double result = applied();
    Accu = result;
    m_display = formatResult(result);
    NouvelleSaisie = true;
}

void PocketEngine::applyOperator(QChar op)
{
    equals();
    Operateur = op;
}

void PocketEngine::reciprocal()
{
    Operande = readNumber(m_display);
    if (Operande == 0)
        throw divisionByZero();
    Accu = checked(1 / Operande);
    m_display = formatGeneral(Accu);
    AccuCharge = true;
    NouvelleSaisie = true;
}

void PocketEngine::squareRoot()
{
    Operande = readNumber(m_display);
    if (Operande < 0)
        throw invalidOperation();
    Accu = checked(std::sqrt(Operande));
    m_display = formatGeneral(Accu);
    AccuCharge = true;
    NouvelleSaisie = true;
}

double PocketEngine::applied() const
{
    switch (Operateur.unicode()) {
    case u'+':
        return checked(Accu + Operande);
    case u'-':
        return checked(Accu - Operande);
    case u'*':
        return checked(Accu * Operande);
    case u'/':
        if (Operande == 0)
            throw Accu == 0 ? invalidOperation() : divisionByZero();
        return checked(Accu / Operande);
    default:
        return Accu;
    }
}

QString PocketEngine::formatGeneral(double value, int precision)
{
    if (value == 0)
        return QStringLiteral("0"); // negative zero too
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    const bool negative = text.startsWith(u'-');
    QString digits = text.left(e).remove(u'-').remove(u'.');
    const int exponent = text.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString result;
    if (exponent >= 15 || exponent < -4) {
        result = digits.left(1);
        if (digits.size() > 1)
            result += u',' + digits.mid(1);
        result += u'E' + QString::number(exponent);
    } else if (exponent >= 0) {
        const QString whole = digits.left(exponent + 1).leftJustified(exponent + 1, u'0');
        const QString fraction = digits.mid(exponent + 1);
        result = fraction.isEmpty() ? whole : whole + u',' + fraction;
    } else {
        result = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    }
    return negative ? u'-' + result : result;
}

QString PocketEngine::formatResult(double value)
{
    QString text = formatGeneral(value);
    // Fewer significant digits, rounded, until the text fits the display.
    for (int precision = 14; precision > 0 && text.contains(u',') && text.size() > 15; --precision)
        text = formatGeneral(value, precision);
    return text;
}

double PocketEngine::readNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?\s*$)"));
    bool ok = false;
    double value = 0;
    if (number.match(text).hasMatch())
        value = text.trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw KivroError(QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text));
    return value;
}
