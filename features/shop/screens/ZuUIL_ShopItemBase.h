#pragma once
// The base of the shop's product tiles: a list item that the category blocks
// and the wrap lists of the shop pages make, and that the shop item builder
// fills. A tile decides nothing about products; the builder chooses what it
// shows and which tap handler it gets.
#include <any>
#include <functional>

#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIL_ShopItemBase : public ZuUIScrollViewItem {
public:
    using ClickCallback = std::function<void()>;

    ZuUIL_ShopItemBase() = default;
    ZuUIL_ShopItemBase(const ZuUIL_ShopItemBase& other) : ZuUIScrollViewItem(other) {}

    // The tile itself becomes the button (button sound UI_BTN); each call
    // replaces the previous handler, so a refilled tile never buys what it
    // showed before.
    void SetOnClickEvent(ClickCallback callback);

    void SetData(const std::any& /*data*/) override {}

protected:
    void _Init() override {}
};
