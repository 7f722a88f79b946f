#pragma once

#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

class RowModel;
class ThumbnailCache;

/// A row or tile of a touch list. A tap on it selects it; a drag is taken over by the list. A delegate reads:
///
///     TouchRow { required property int index; required property var entry; row: index }
class TouchRow : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int row MEMBER m_row NOTIFY rowChanged)

public:
    explicit TouchRow(QQuickItem* parent = nullptr);

signals:
    void rowChanged();

private:
    int m_row = -1;
};

/// What the lists of drinks, dishes and menu types share: scrolling, the thumb, selection and the thumbnails.
///
/// The skin has a ListView or GridView named "view", whose model is set from here and whose delegates are TouchRows,
/// and may have a ListThumb. A list that is not enabled takes no touches.
class TouchList : public Clip {
    Q_OBJECT

public:
    /// The list that \a item lies in, or null.
    static TouchList* around(const QQuickItem* item);

    int rowCount() const;
    /// What the delegate of that row gets as its "entry".
    QVariant rowAt(int row) const;

    /// From 0 at the start of the list to maxScrollPosition().
    double scrollPosition() const;
    double maxScrollPosition() const;
    /// Moves at once, or over \a duration unless the guest takes over.
    void scrollTo(double position, Duration duration = {});

    /// \a callback runs once, a moment after the list was created.
    void addCreationCompleteEvent(Callback callback);
    void removeCreationCompleteEvent();
    /// \a callback gets the id of a row that is tapped, unless that is the selected row already.
    void addItemSelectEvent(std::function<void(int id)> callback);
    void removeItemSelectEvent();
    virtual void removeAllEvents();

    void select(int row);
    void clearSelection();

    ThumbnailCache* thumbnails() const { return m_thumbnails; }

signals:
    /// The list has come to rest.
    void scrollCompleted();

protected:
    /// The list takes the size of its skin.
    TouchList(const QString& skin, Qt::Orientation orientation);

    /// A row is a Q_GADGET with a property "id". Replacing the rows clears the selection and goes back to the start.
    template <typename Row>
    void setRows(const QList<Row>& rows)
    {
        replaceEntries(entriesOf(rows));
    }

    template <typename Row>
    void insertRows(int before, const QList<Row>& rows)
    {
        insertEntries(before, entriesOf(rows));
    }

    void removeLastRow();
    void setThumbColor(Rgb color);
    /// The brand's colour for the thumb.
    static Rgb brandThumbColor();

    void wheelEvent(QWheelEvent* event) override;

private slots:
    void followView();

private:
    template <typename Row>
    static QVariantList entriesOf(const QList<Row>& rows)
    {
        QVariantList entries;
        entries.reserve(rows.size());
        for (const Row& row : rows)
            entries << QVariant::fromValue(row);
        return entries;
    }

    void replaceEntries(const QVariantList& entries);
    void insertEntries(int before, const QVariantList& entries);
    void attachThumb(Clip* thumb);
    /// Makes the view catch up with its rows now, rather than with the next frame.
    void layOut();
    void stopMoving();
    void moveTo(double position);
    void updateMotion();

    double along(QPointF point) const { return m_orientation == Qt::Vertical ? point.y() : point.x(); }
    double lengthOf(const QQuickItem* item) const { return along({item->width(), item->height()}); }
    const char* contentPosition() const { return m_orientation == Qt::Vertical ? "contentY" : "contentX"; }
    /// The view's property for the direction in which it scrolls.
    double viewValue(const char* horizontal, const char* vertical) const;
    double startOfContent() const;

    const Qt::Orientation m_orientation;
    RowModel* const m_model;
    ThumbnailCache* const m_thumbnails;
    QQuickItem* m_view = nullptr;
    Clip* m_thumb = nullptr;
    double m_thumbGrip = 0;
    Timer m_glide;
    bool m_moving = false;

    int m_selectedRow = -1;
    Callback m_created;
    std::function<void(int id)> m_selected;
};

} // namespace tarvex
