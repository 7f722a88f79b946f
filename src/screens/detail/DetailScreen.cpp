/*
 * Opens one drink's page in stages, where the callback of one stage starts the next. preinit asks
 * the server for the item; the answer fills the selection, the order dialogue and the page, and
 * then the picture and the background load before initScreen is called. init sets the title and
 * runs the slide, with the media paused until it has ended. Later presses on the page go to the
 * order dialogue, which exists from the answer on.
 */
#include "screens/detail/DetailScreen.h"

#include "config/LooseValue.h"
#include "config/UIStrings.h"
#include "controls/buttons/DetailButtons.h"
#include "controls/popups/LargeImage.h"
#include "controls/popups/MessageBox.h"
#include "screens/detail/DetailPage.h"

namespace tarvex {

using UIStrings::loc;

DetailScreen::DetailScreen()
    : m_media(*this)
{
    setSkin("DetailScreenSkin");
    m_page = part<DetailPage>("mcDetails");
    // The lambdas read m_order at the press, because the constructor runs before
    // screen_detail_loaded has filled it.
    connect(m_page, &DetailPage::orderPressed, this, [this] { m_order->start(); });
    connect(m_page, &DetailPage::purchaseOptionsPressed, this,
            [this] { popUp([this] { m_order->showPurchaseOptions(); }); });
    connect(m_page, &DetailPage::agingPressed, this,
            [this] { popUp([] { new MessageBox(loc("PUB_Item_Aging_Title"), loc("PUB_Item_Aging_Info")); }); });
}

bool DetailScreen::closeNumPad()
{
    // An empty m_order, before the answer, counts as no pad open.
    return m_order && m_order->closeNumPad();
}

void DetailScreen::preinit()
{
    main.jsonClient.loadServerData(itemQuery(main.selData, main.glassList), step(),
                                   [this](const QJsonObject& answer) { screen_detail_loaded(answer); });
}

void DetailScreen::init()
{
    main.titleBarText = detailTitle(main.selData, main.glassList).value_or(main.titleBarText);
    main.sprLoadScreen->hideLoading(TopBar::Mode::NoButtons);
    m_media.pause();

    using GpuLayer = ScreenTransitions::GpuLayer;
    main.transitions.showTransition(
        ScreenTransitions::Style::SlideForward, [this] { screen_detail_init_done(); },
        Settings::iPadVersion ? GpuLayer::Included : GpuLayer::LeftOut);
}

void DetailScreen::close()
{
    main.media.stopAllPlayback();
    closeNumPad();
}

void DetailScreen::screen_detail_loaded(const QJsonObject& answer)
{
    if (!answer["data"].isObject())
        return main.jsonClient.reportUnusableAnswer();
    // Stored first, because the title, the stock counts and the large picture are read from the
    // selection later.
    main.selData.articleData = answer["data"].toObject();
    Settings::fontSizes.detail.replace(answer["fonts"]);

    const PriceList prices(answer, categoryTypeOf(main.selData.ctData), main.glassList);
    m_order.emplace(*this, prices);
    m_page->showItem(answer, prices);
    showPicture(answer, [this] { m_media.startBackground([this] { initScreen(); }); });
}

void DetailScreen::showPicture(const QJsonObject& answer, const Callback& done)
{
    const QString mainPath = toText(answer["data"]["image_main"]);
    const QString detailPath = toText(answer["data"]["image_detail"]);
    const QUrl address = answerPictureAddress(mainPath.isEmpty() ? detailPath : mainPath);
    // Without a picture the chain still has to go on, or the screen would not open.
    if (address.isEmpty())
        return done();

    auto* zoom = part<DetailButton>("mcDetailBtn");
    // The button needs a detail picture. If that one is already in the frame for want of a main
    // picture, the zoomfordetailimage setting must allow it too.
    zoom->setVisible(!detailPath.isEmpty()
                     && (!mainPath.isEmpty() || isTruthy(answer["settings"]["zoomfordetailimage"])));
    zoom->setButtonText(loc("PUB_Btn_Detail"));
    zoom->doFunction = [this] { screen_detail_popup_large(); };

    Clip* frame = part("mcImgFrame");
    frame->setFrame(mainPath.isEmpty() ? 2 : 1);
    // done runs after a failed load as well, so a missing picture hides its frame but does not
    // hold up the page.
    frame->part<Picture>("mcHolder")->showImage(address, whileOpen(step(), [frame, done](bool loaded) {
                                                    frame->setVisible(loaded);
                                                    done();
                                                }));
}

void DetailScreen::screen_detail_init_done()
{
    m_media.play();
    main.sprTopBar->showUI(TopBar::Mode::Normal);
    m_page->hintAtScrolling();
}

void DetailScreen::screen_detail_popup_large()
{
    showTransBkg();
    main.sprLoadScreen->showLoading(LoadOverlay::Mode::Bare);
    auto* large = new LargeImage;
    const QUrl address = answerPictureAddress(toText(main.selData.articleData.value("image_detail")));
    large->holder()->showImage(address, [this, large](bool loaded) {
        if (loaded) {
            large->setVisible(true);
        } else {
            // A large picture that fails to load takes the zoom button with it, so it is not
            // offered again.
            large->closeBox();
            part("mcDetailBtn")->setVisible(false);
        }
        main.sprLoadScreen->hideLoading();
    });
}

void DetailScreen::popUp(const Callback& open)
{
    showTransBkg();
    const auto openAndReveal = [this, open] {
        open();
        main.sprLoadScreen->hideLoading();
    };
    // The overlay is lifted after open has run, so the box is there when the page can be seen
    // again.
    main.sprLoadScreen->showLoadingDo(step(), openAndReveal, LoadOverlay::Mode::Bare);
}

} // namespace tarvex
