#pragma once

#include <QChar>
#include <QString>

/// The pocket calculator's arithmetic, without any widget: an accumulator,
/// one pending operator and a text display. Each step that fails throws
/// KivroError and leaves the accumulator, the display, the flags and the
/// pending operator as they were.
class PocketEngine {
public:
    /// Empties the display, clears the accumulator and the pending operator;
    /// `NouvelleSaisie` keeps its value.
    void reset();
    void digit(int value);
    void comma();
    void equals();
    /// "+", "-", "*" or "/": first what equals() does, then the operator waits.
    void applyOperator(QChar op);
    void reciprocal();
    void squareRoot();

    QString display() const { return m_display; }
    bool nouvelleSaisie() const { return NouvelleSaisie; }

    /// General number format: shortest form with at most `precision`
    /// significant digits, decimal comma, "E" notation beyond 15 integer
    /// digits or below 0,0001 in magnitude.
    static QString formatGeneral(double value, int precision = 15);
    /// The general format shortened so that a result with a decimal comma
    /// takes at most 15 characters; it still reads back as the rounded result.
    static QString formatResult(double value);
    /// Reads a number written with a decimal comma. Throws KivroError
    /// "'%s' n'est pas une valeur en virgule flottante correcte".
    static double readNumber(const QString &text);

private:
    /// The accumulator after the pending operator; throws on a floating-point fault.
    double applied() const;

    QString m_display;
    double Accu = 0;
    double Operande = 0;
    QChar Operateur; // null: none
    bool AccuCharge = false;
    bool NouvelleSaisie = false;
};
