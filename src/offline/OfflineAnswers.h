#pragma once

#include "base/FormFields.h"
#include "offline/OfflineDb.h"

#include <QDate>
#include <QJsonObject>

#include <functional>
#include <optional>

namespace tarvex {

/// The content texts of the answer's language.
struct ContentTexts {
    /// Called before an answer is built for a language.
    std::function<void(const QString& langCode)> loadLang;
    std::function<QString(const QString& key)> loc;
};

struct OfflineAnswer {
    /// Nothing when the data base or the request is at fault.
    std::optional<QJsonObject> json;
    /// Why there is no answer. For diagnosis, not for guests.
    QString errorInfo;
    /// Comes with the "type" answer, for the captions of the price ranges. Empty when the account has none.
    std::optional<QString> currencyPattern;
};

/// Answers one of the six data queries from the local copy, as the data server would. Never throws.
/// \a today decides which wines are still ageing.
///
/// Any thread will do, as long as it is the one that created \a db: a data base is created, asked and destroyed on one
/// thread, and threads that each have their own may work on the same file at once. The functions of \a texts are
/// called on that thread before this returns. The answer is a plain value that may be handed to any other.
OfflineAnswer answerQuery(OfflineDb& db, const FormFields& request, const ContentTexts& texts,
                          QDate today = QDate::currentDate());

} // namespace tarvex
