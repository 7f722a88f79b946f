#pragma once

#include "support/Guest.h"

namespace tarvex::test {

/// A tour of some screens, which is made once for each theme and design resolution.
class Screenshots : public testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    /// The tablet of this round. TARVEX_SHOT_BRAND=brindel and TARVEX_SHOT_LANGUAGE=<code> vary it.
    static test::Setup tablet();

    /// Writes NAME-THEME-WIDTH.png into the directory that TARVEX_SHOT_DIR names.
    static void shoot(const Guest& guest, const QString& name);
};

} // namespace tarvex::test
