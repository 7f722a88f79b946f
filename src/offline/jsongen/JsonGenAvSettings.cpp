/*
 * Answers with the seven account settings named here, read without any query of its own.
 */
#include "offline/jsongen/Generators.h"

namespace tarvex {

QJsonObject jsonGenAvSettings(const JsonGen& gen)
{
    return gen.settings.toJson({"EnableAudio", "EnableVideo", "EnableIntroVideo", "ThemeNum", "TopBarColor",
                                "AlternateScalingMethod", "KeepAwake"});
}

} // namespace tarvex
