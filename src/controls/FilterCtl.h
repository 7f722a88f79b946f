#pragma once

#include "display/Clip.h"

namespace tarvex {

/// One filter of the search panel: a button with the field's name, the chosen value and a check mark.
class FilterCtl : public Clip {
    Q_OBJECT

public:
    FilterCtl(int fieldNum, const QString& fieldName, QQuickItem* parent);

    /// 0 for the price.
    int fieldNum() const { return m_fieldNum; }
    /// 0 while nothing is chosen.
    int selectedId() const { return m_selectedId; }
    QString selectedText() const { return textField("txtSelected").text(); }
    bool isActive() const { return m_selectedId > 0; }

    void select(int id, const QString& text);
    void clear() { select(0, {}); }

    Clip* mcBtn() const { return part("mcBtnFilter"); }
    Clip* mcChk() const { return part("mcChkFilter"); }

private:
    const int m_fieldNum;
    int m_selectedId = 0;
};

} // namespace tarvex
