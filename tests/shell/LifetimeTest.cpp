#include "base/Lifetime.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvex {

TEST(Lifetime, AnObjectAtTheAddressOfAClosedOneIsOpen)
{
    std::optional<QObject> slot(std::in_place);
    closeAndRelease(&*slot);
    EXPECT_FALSE(isOpen(&*slot));

    // As a QMediaPlayer does in its destructor.
    slot->disconnect();
    slot.emplace();
    EXPECT_TRUE(isOpen(&*slot));
}

} // namespace tarvex
