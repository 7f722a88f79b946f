#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// Leads from a list of highlights to the complete list. It stands out from the screen's left edge.
class HighlightButton : public GenericButton {
    Q_OBJECT

public:
    explicit HighlightButton(QQuickItem* parent)
        : GenericButton(ListenerType::MouseDown, parent)
    {
        setSkin("HighlightButtonSkin");
    }

    void showArrow() { part<QQuickItem>("mcArrow")->setVisible(true); }
};

} // namespace tarvex
