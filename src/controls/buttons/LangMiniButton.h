#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// One interface language, by its own name.
class LangMiniButton : public GenericButton {
    Q_OBJECT

public:
    LangMiniButton(const QString& langCode, QQuickItem* parent);

    QString langCode() const { return m_langCode; }
    void setButtonSelected(bool selected) { part<QQuickItem>("mcSel")->setVisible(selected); }

private:
    const QString m_langCode;
};

/// Fills \a container with a column of all interface languages, the current one first and marked. A press moves the
/// mark and calls \a chosen with the language's code.
void addAppLanguagesMenu(Clip* container, const std::function<void(const QString& langCode)>& chosen);

} // namespace tarvex
