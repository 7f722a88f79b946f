/*
 * Shows modal pop-ups over one shared backdrop, held in Main::transBkg. open() puts the pop-up
 * above the backdrop and the top bar above both, then closeBox() takes the pop-up down, and the
 * backdrop with it when that is asked for.
 */
#include "shell/GenericPopUp.h"

#include "shell/Main.h"

namespace tarvex {

Clip* showTransBkg()
{
    Main& main = Main::getInstance();
    if (!main.transBkg) {
        main.transBkg = new Clip(main.stage.displayListContainer());
        main.transBkg->setObjectName("transBkg");
        main.transBkg->setSkin("TransBkg");
        main.transBkg->setTouchable(true);
        main.sprTopBar->showOnTop();
    }
    return main.transBkg;
}

GenericPopUp::GenericPopUp()
    : Clip(Main::getInstance().stage.displayListContainer())
{
    setTouchable(true);
}

void GenericPopUp::closeBox(Backdrop backdrop, Report)
{
    // The backdrop belongs to the newest pop-up, which a callback may just have opened.
    Main& main = Main::getInstance();
    // With Keep, or once a newer pop-up has become messageBox, the backdrop stays for that one.
    if (backdrop == Backdrop::Remove && main.messageBox == this)
        destroyDisplayObject(main.transBkg);
    dispose();
}

void GenericPopUp::open(QPoint offset)
{
    Main& main = Main::getInstance();
    showTransBkg()->onPress(this, [this] { dismiss(); });
    if (Clip* close = findPart("mcClose"))
        close->onPress(this, [this] { closeBox(); });

    keepCentred(offset);

    main.messageBox = this;
    bringToFront();
    main.sprTopBar->showOnTop();
}

} // namespace tarvex
