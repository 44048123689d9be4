#pragma once

#include <QString>
#include <QStringView>

#include "ValueKind.h"

// A mark (a check box): "X" where it is ticked, the empty text where it is not. A value
// is read whole, blanks of any width at either end and letter case aside (a control
// character, a Tab or a line end, is no blank: "T" with one is no mark value where only a
// T ticks, and any text where any does): a spreadsheet writes TRUE for
// a ticked box and FALSE for an unticked one. Where only a T ticks the mark, T and TRUE
// tick it, F, FALSE and a blank do not, and any other value ("X", "Y") is no mark value;
// where any text ticks it, every value but FALSE and a blank does. "X", the stored form of
// a ticked mark, stays ticked.
class MarkKind : public ValueKind {
public:
    explicit MarkKind(bool anyTextTicks = false) : m_anyTextTicks(anyTextTicks) {}

    enum class Reading : quint8 { Ticked, NotTicked, NoMarkValue };
    Reading reading(QStringView raw) const;

    bool reads(QStringView raw) const override { return reading(raw) != Reading::NoMarkValue; }
    // "X" or the empty text; the empty text for a value that is no mark value too, which
    // a route names before it stores anything.
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype) const override { return 1; }
    QString holds() const override;

private:
    bool m_anyTextTicks;
};
