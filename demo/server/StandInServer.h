#pragma once

#include "server/Account.h"
#include "server/DataAnswers.h"
#include "server/Http.h"

namespace tarvex::demo {

/// Answers for both the central server and an account's data server. It knows no transport.
class StandInServer {
public:
    /// \a stateDir takes the working copy of the data base and the history of the offline package.
    StandInServer(const QString& accountDir, const QString& stateDir);

    Response handle(const Request& request);

private:
    Response file(const QString& path) const;

    Account m_account;
    MenuTypePictures m_menuTypePictures;
};

} // namespace tarvex::demo
