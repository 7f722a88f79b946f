#pragma once

#include "config/Branding.h"

#include <QQuickItem>

namespace tarvex {

/// A handle to a TextField part of a skin (parts/TextField.qml). It is as cheap as a pointer, and as short-lived.
class TextField {
public:
    explicit TextField(QQuickItem* item);

    /// A new field in \a parent, for a text that no skin draws.
    static TextField create(QQuickItem* parent);

    QQuickItem* item() const { return m_item; }
    QQuickItem* operator->() const { return m_item; }

    QString text() const;
    /// Shows plain text, in the Unicode font while the current language needs it.
    TextField setText(const QString& text) const;
    /// The same for formatted text, which passes through RichText::filter.
    TextField setHtml(const QString& html) const;

    /// Picks the font by the current language or, with \a force, takes the Unicode font. Call it after setText().
    TextField uniFmt(bool force = false) const;
    TextField setUnicode(bool unicode) const;
    TextField setSize(int size) const;
    TextField setColor(Rgb color) const;

    /// Of the text as it is laid out now.
    double textWidth() const;

private:
    TextField set(const char* property, const QVariant& value) const;

    QQuickItem* m_item;
};

} // namespace tarvex
