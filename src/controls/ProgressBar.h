#pragma once

#include "display/Clip.h"

namespace tarvex {

/// A thin bar in the clip's colour.
class ProgressBar : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProgressBar(QQuickItem* parent = nullptr);

    /// From 0 to 100. Without a measure the bar only shows that something is going on.
    void setProgress(std::optional<double> percent);
};

} // namespace tarvex
