/*
 * Derives the shown value and the check mark from one chosen id, so the two change together.
 */
#include "controls/FilterCtl.h"

namespace tarvex {

FilterCtl::FilterCtl(int fieldNum, const QString& fieldName, QQuickItem* parent)
    : Clip(parent)
    , m_fieldNum(fieldNum)
{
    setSkin("FilterCtlSkin");
    textField("txtFieldName").setText(fieldName);
    clear();
}

void FilterCtl::select(int id, const QString& text)
{
    // Negative ids count as no choice. isActive() below already sees the new id.
    m_selectedId = std::max(id, 0);
    textField("txtSelected").setText(isActive() ? text : QString());
    mcChk()->setLabel(isActive() ? "filter_enabled" : "filter_disabled");
}

} // namespace tarvex
