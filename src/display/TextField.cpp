#include "display/TextField.h"

#include "config/UIStrings.h"
#include "display/RichText.h"
#include "display/Skins.h"

#include <QQmlProperty>

namespace tarvex {

TextField::TextField(QQuickItem* item)
    : m_item(item)
{}

TextField TextField::create(QQuickItem* parent)
{
    return TextField(Skins::create("TextField", parent));
}

QString TextField::text() const
{
    return m_item->property("text").toString();
}

TextField TextField::setText(const QString& text) const
{
    return uniFmt().set("rich", false).set("text", text);
}

TextField TextField::setHtml(const QString& html) const
{
    // In this order, so that the previous plain text is never read as markup.
    return uniFmt().set("text", RichText::filter(html)).set("rich", true);
}

TextField TextField::uniFmt(bool force) const
{
    return setUnicode(force || UIStrings::needsUnicodeFont());
}

TextField TextField::setUnicode(bool unicode) const
{
    return set("unicode", unicode);
}

TextField TextField::setSize(int size) const
{
    return set("size", size);
}

TextField TextField::setColor(Rgb color) const
{
    return set("color", QColor::fromRgb(color));
}

double TextField::textWidth() const
{
    return m_item->property("contentWidth").toDouble();
}

TextField TextField::set(const char* property, const QVariant& value) const
{
    // Unlike setProperty(), this also ends the skin's binding, which would otherwise undo the change.
    [[maybe_unused]] const bool written = QQmlProperty::write(m_item, property, value);
    Q_ASSERT_X(written, "TextField", property);
    return *this;
}

} // namespace tarvex
