#pragma once

#include "base/Json.h"
#include "offline/OfflineAnswers.h"
#include "support/Printers.h"

#include <QTemporaryDir>

namespace tarvex {

/// The account of content.sql, in a copy that stores its numbers in the column type that is the test's parameter.
class SmallAccount : public testing::TestWithParam<const char*> {
protected:
    SmallAccount();

    void execute(const QString& statements);
    /// \a typeCode is 4 for yes or no, 3 for an integer, 8 for a number and 1 for a text.
    void set(const QString& key, const QString& value = "1", int typeCode = 4);

    /// Asks on a day in December 2026, with Spanish as the base language.
    OfflineAnswer tryToAsk(const QByteArray& request) const;
    QJsonObject ask(const QByteArray& request) const;

    QString filePath() const { return m_directory.filePath("tarvex.db"); }

private:
    QTemporaryDir m_directory;
};

/// Takes JSON with single quotes.
QJsonObject json(QByteArray text);
QList<int> idsOf(const QJsonValue& entries);

#define TARVEX_ON_SMALL_ACCOUNT(Suite)                                                                                 \
    using Suite = SmallAccount;                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Numbers, Suite, testing::Values("NUMERIC", "TEXT"),                                       \
                             [](const auto& info) { return std::string(info.param); })

} // namespace tarvex
