#pragma once
// The currency-icon-plus-amount tag of the lobby goods cards: the icon
// ("Icon") sits 10 units left of the amount ("Label") and the pair is centred
// on the tag's origin after each change. The children are looked up when
// first needed and kept.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class PriceLabel : public pf::ScriptBehaviour {
public:
    static constexpr int kIconWidth = 32;

    void Init();
    // The amount's text, then re-centres.
    void set_price(const std::string& text);
    // The icon's sprite, sized 32 wide with the sprite's aspect ratio, then re-centres.
    void set_iconName(const std::string& spriteName);
    void UpdatePosition();

    pf::Ref<pf::ui::Sprite> icon;
    pf::Ref<pf::ui::Label> label;
};
