#pragma once

#include <QString>

namespace tarvex {

/// Thrown to abandon the answer that is being built. answerQuery() catches it.
struct OfflineError {
    QString info;
};

} // namespace tarvex
