/*
 * Opens an invisible popup at once, and ignores a dismissal while the load screen is up.
 */
#include "controls/popups/LargeImage.h"

#include "shell/Main.h"

namespace tarvex {

LargeImage::LargeImage()
{
    setObjectName("largeImage");
    setSkin("LargeImageSkin");
    setVisible(false);
    open({1, 40});
}

void LargeImage::dismiss()
{
    if (!Main::getInstance().sprLoadScreen->isShown())
        closeBox();
}

} // namespace tarvex
