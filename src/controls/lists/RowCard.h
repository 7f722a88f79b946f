#pragma once

#include "display/Picture.h"

namespace tarvex {

/// The background of a row of drinks: a region of the theme's atlas, widened between its side slices.
///
/// The cards cover nearly all of the list, so their pixels are most of what a scrolled frame costs. Whatever is of one
/// colour around the middle is therefore filled with it, and only the rim is drawn from the picture.
class RowCard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY regionChanged)

public:
    explicit RowCard(QQuickItem* parent = nullptr);

    /// Takes the cards of the atlas in force apart on another thread, ahead of the first row that shows one. The
    /// unpacking and painting would otherwise hold the interface up when the first list opens.
    static void prepare();

    QString region() const { return m_region; }
    void setRegion(const QString& region);

signals:
    void regionChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    QString m_region;
    std::array<Picture*, 4> m_rim{};
    QRectF m_core;
    QColor m_coreColor;
};

} // namespace tarvex
