#pragma once

#include "screens/detail/DetailMedia.h"
#include "screens/detail/OrderDialogue.h"

namespace tarvex {

class DetailPage;

/// The page of one drink, the selection's articleId. It appears when its answer, its picture and its background are
/// there.
class DetailScreen : public GenericScreen {
    Q_OBJECT

public:
    DetailScreen();

    bool closeNumPad() override;

private:
    void preinit() override;
    void init() override;
    void close() override;

    void screen_detail_loaded(const QJsonObject& answer);
    void showPicture(const QJsonObject& answer, const Callback& done);
    void screen_detail_init_done();

    void screen_detail_popup_large();
    /// Dims the page, and opens a pop-up over it through the overlay.
    void popUp(const Callback& open);

    DetailPage* m_page;
    DetailMedia m_media;
    /// From the answer on.
    std::optional<OrderDialogue> m_order;
};

} // namespace tarvex
