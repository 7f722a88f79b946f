#pragma once

#include "display/Clip.h"

namespace tarvex {

/// The ten-key pad for the staff's PIN and quantities. It keeps what is typed and leaves every decision to its owner.
class NumPad : public Clip {
    Q_OBJECT

public:
    static constexpr int maxLength = 9;

    enum class Entry {
        /// Digits show as dots, and each key puts the request for the PIN back into the bottom line.
        Pin,
        Quantity,
    };

    explicit NumPad(QQuickItem* parent);

    Callback doFunction_Continue;
    /// The Cancel key deletes instead while anything is typed.
    Callback doFunction_Cancel;

    /// Starts an empty entry of that kind.
    void ask(Entry entry, const QString& title, const QString& infoTop, const QString& infoBottom);
    void setInfoBottomText(const QString& text);

    QString displayValue() const { return m_displayValue; }
    void resetDisplay() { setDisplayValue({}); }

private:
    void setDisplayValue(const QString& digits);
    void edit(const QString& digits);

    Entry m_entry = Entry::Pin;
    QString m_displayValue;
};

} // namespace tarvex
