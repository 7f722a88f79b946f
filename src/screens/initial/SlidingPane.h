#pragma once

#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

/// A screenful of choices that springs in from one side and out to another.
class SlidingPane : public Clip {
    Q_OBJECT

public:
    enum class Side { Left = -1, Right = 1 };

    /// It waits out of sight on that side.
    SlidingPane(Side side, Clip* parent);

    /// Puts the pane's children, which are buttons of one size, into rows.
    void arrangeButtons(qsizetype mostInOneRow);

    void slideIn(Duration duration, QObject* owner, Callback arrived = {});
    /// Also from the middle of its entry. The pane is disposed of before \a gone runs.
    void slideOut(Side side, QObject* owner, Callback gone);
    bool isLeaving() const { return m_leaving; }
    /// Has come in, and is not leaving.
    bool isInPlace() const { return m_arrived && !m_leaving; }

private:
    Timer m_entry;
    bool m_arrived = false;
    bool m_leaving = false;
};

} // namespace tarvex
