#pragma once

#include <QImage>

namespace tarvex::paint::scenery {

/// Warm laid paper, for the side of the classic list.
QImage paperPanel(QSize size);

/// Near-black with a trace of wine, behind the modern list.
QImage darkPanel(QSize size);

/// A strip of dark slate with a gold hairline along its `ruled` edge, above or below the dishes.
QImage slateBand(QSize size, Qt::Edge ruled);

} // namespace tarvex::paint::scenery
