/*
 * Runs the steps of a screen. enter() stores the step's name and runs its prepare callback, which
 * goes on to initScreen(); that records the step in the history, displays the screen the first
 * time and runs the build callback. A step's own work hangs on m_step, so endStep() can drop it
 * while the screen stays.
 */
#include "shell/GenericScreen.h"

#include "config/UIStrings.h"
#include "shell/GenericPopUp.h"

namespace tarvex {

GenericScreen::GenericScreen()
    : Clip(Main::getInstance().stage.displayListContainer())
    , main(Main::getInstance())
    , m_gpuStage(new Clip(main.stage.gpuLayer()))
    , m_step(new QObject(this))
{
    setVisible(false);
    setZ(level);
    setSize(Settings::appResolution);
    m_gpuStage->setSize(Settings::appResolution);
    m_gpuStage->setParent(this);
}

void GenericScreen::enter(const QString& step)
{
    m_functionName = step;
    preinit();
}

void GenericScreen::endStep()
{
    closeAndRelease(std::exchange(m_step, new QObject(this)));
}

void GenericScreen::genericClose()
{
    if (main.messageBox)
        main.messageBox->closeBox(GenericPopUp::Backdrop::Remove, GenericPopUp::Report::Never);
    destroyDisplayObject(main.transBkg);
    // The lists must be out before dispose(), or they would go with the screen.
    main.parkKeptLists(this);
    dispose();
    m_gpuStage->setParentItem(nullptr);
}

QString GenericScreen::loadingTitle() const
{
    const QString title = UIStrings::loc("PUB_Title_Loading");
    return title.isEmpty() ? Settings::businessName : title;
}

void GenericScreen::preinit()
{
    run(&Step::prepare);
}

void GenericScreen::init()
{
    run(&Step::build);
}

void GenericScreen::initScreen(const QString& name, Recorded recorded)
{
    if (main.isLeaving())
        return;
    if (!name.isEmpty())
        m_functionName = name;
    // The suffix goes into the history only. m_functionName keeps the bare name, under which
    // init() finds the build callback.
    main.addHistory({objectName(), recorded == Recorded::WithBack ? m_functionName + "_back" : m_functionName});
    if (!std::exchange(m_displayed, true))
        setVisible(true);
    init();
}

void GenericScreen::showBar(TopBar::Mode mode)
{
    main.sprLoadScreen->hideLoading(std::nullopt);
    main.sprTopBar->showWithTitle(mode);
}

void GenericScreen::run(Callback Step::*operation)
{
    // An unknown name yields an empty Step, so it ends in the same qFatal() as a known step
    // without this callback.
    const Callback call = m_steps.value(m_functionName).*operation;
    if (!call)
        qFatal("%s has no step \"%s\"", qPrintable(objectName()), qPrintable(m_functionName));
    call();
}

} // namespace tarvex
