#pragma once

#include <QHash>
#include <QString>

class QJsonValue;

namespace tarvex {

/// The text sizes of one screen, by the name of the text field.
class FontSizeBlock {
public:
    FontSizeBlock(std::initializer_list<std::pair<QString, int>> defaults);

    int operator[](const QString& field) const;

    /// Takes over the "fonts" block of an answer, but only when it gives every field a size above 0.
    void replace(const QJsonValue& fonts);

private:
    QHash<QString, int> m_sizes;
};

struct FontSizes {
    FontSizeBlock initial{{"txtSelectMsg", 30}, {"txtIconCtX", 18}};
    FontSizeBlock type{{"txtSelectMsg", 15}, {"txtBtnX", 17}};
    FontSizeBlock list{{"txtName", 22}, {"txtItemInfo", 16}, {"txtPriceX", 22}, {"txtSecCurrencyPriceX", 10}};
    FontSizeBlock detail{{"txtName", 25},
                         {"txtItemInfo", 17},
                         {"txtTabX", 14},
                         {"txtDescTitle", 17},
                         {"txtDesc", 17},
                         {"txtPriceX", 29},
                         {"txtSecCurrencyPriceX", 11},
                         {"txtPriceFootNoteX", 10}};
};

} // namespace tarvex
