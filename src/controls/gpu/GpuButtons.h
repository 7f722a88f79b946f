#pragma once

#include "base/Clock.h"
#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// The base of the start flow's large buttons. One acts on the press, and lights up for a moment, whatever the others
/// do.
class GenericGpuButton : public GenericButton {
    Q_OBJECT

public:
    TextField buttonTextField() const override { return textField("txtIconText"); }

protected:
    GenericGpuButton(const QString& skin, QQuickItem* parent);

private:
    void customAction() override;

    Timer m_highlight;
};

class LangGpuButton : public GenericGpuButton {
    Q_OBJECT

public:
    LangGpuButton(const QString& name, const QString& code, QQuickItem* parent);

    TextField buttonTextField() const override { return textField("txtLang"); }
};

/// Its face is the category's picture in the theme's atlas, or a plain one.
class CategoryGpuButton : public GenericGpuButton {
    Q_OBJECT

public:
    CategoryGpuButton(const QString& text, int ctId, QQuickItem* parent);
};

enum class CategoryOption { WholeList = 1, ByTheGlass = 2 };

class CategoryOptionGpuButton : public GenericGpuButton {
    Q_OBJECT

public:
    CategoryOptionGpuButton(const QString& text, CategoryOption optId, QQuickItem* parent);
};

/// The question of a category that is also served by the glass, with its two answers.
class GpuCategoryOptions : public Clip {
    Q_OBJECT

public:
    GpuCategoryOptions(const QString& title, const QString& option1, const QString& option2, QQuickItem* parent);

    std::function<void(CategoryOption optId)> doFunction;

private:
    void addOption(const QString& place, const QString& text, CategoryOption optId);
};

} // namespace tarvex
