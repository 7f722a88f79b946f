#pragma once

#include "shell/Main.h"

namespace tarvex {

/// Chooses how Qt Quick draws. Call it before the QGuiApplication is made.
void configureGraphics();

/// The application with all its screens, ready to be started.
std::unique_ptr<Main> createApplication(const Descriptor& descriptor, Runtime& runtime);

} // namespace tarvex
