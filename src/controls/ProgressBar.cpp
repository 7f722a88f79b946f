/*
 * Hands colour and progress to properties of the skin, which does the drawing; a missing
 * percentage arrives as "measured" false with "percent" 0.
 */
#include "controls/ProgressBar.h"

namespace tarvex {

ProgressBar::ProgressBar(QQuickItem* parent)
    : Clip(parent)
{
    setSkin("ProgressBarSkin");
    connect(this, &Clip::colorChanged, this, [this] { skin()->setProperty("barColor", color()); });
}

void ProgressBar::setProgress(std::optional<double> percent)
{
    skin()->setProperty("measured", percent.has_value());
    skin()->setProperty("percent", percent.value_or(0));
}

} // namespace tarvex
