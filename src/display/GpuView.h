#pragma once

#include "display/Clip.h"

namespace tarvex {

/// The root of the lower display layer, which holds the lists, pictures, videos and transitions.
class GpuView : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    using Clip::Clip;
};

} // namespace tarvex
