/*
 * Shows a price as an icon beside a text and keeps the two centred together. Each setter finds the
 * children if needed, changes its own part and then runs the same layout step, so the setters can
 * be called in either order.
 */
#include "ui/popup/PriceLabel.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tools.h"

void PriceLabel::Init() {
    if (!icon) icon = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(gameObject(), "Icon", false));
    if (!label)
        label = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label", false));
}

void PriceLabel::set_price(const std::string& text) {
    Init();
    if (pf::ui::Label* l = label.Get()) l->SetText(text);
    UpdatePosition();
}

void PriceLabel::set_iconName(const std::string& spriteName) {
    Init();
    if (pf::ui::Sprite* sprite = icon.Get()) {
        sprite->SetSpriteName(spriteName);
        // A second call finds the width lock of the first still on; it is released so the new
        // sprite can take its natural size.
        sprite->keepAspectRatio = pf::ui::AspectRatioSource::Free;
        sprite->MakePixelPerfect();
        // The ratio is taken from the pixel-perfect size, so the height
        // follows the sprite's shape once the width is fixed.
        if (sprite->Height() > 0) sprite->aspectRatio = float(sprite->Width()) / float(sprite->Height());
        // A 64 by 48 sprite gives a ratio of 1.33, so 32 wide makes it 24 high.
        sprite->keepAspectRatio = pf::ui::AspectRatioSource::BasedOnWidth;
        sprite->SetWidth(kIconWidth);
    }
    UpdatePosition();
}

void PriceLabel::UpdatePosition() {
    pf::ui::Label* l = label.Get();
    pf::ui::Sprite* i = icon.Get();
    if (!l || !i) return;
    pf::Transform* lt = l->transform();
    pf::Transform* it = i->transform();
    lt->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
    const pf::Bounds text = pf::ui::Tools::CalculateRelativeWidgetBounds(lt, lt);
    // A centred text 80 wide starts at -40, so a 32 wide icon goes to -40 - 16 - 10 = -66. The
    // pair then spans -82 to 40, and both move right by 21.
    it->SetLocalPosition(pf::Vector3(text.Min().x - float(i->Width()) * 0.5f - 10.0f, 0.0f, 0.0f));
    const pf::Bounds pair = pf::ui::Tools::CalculateRelativeWidgetBounds(transform(), transform());
    const pf::Vector3 shift = pair.Center();
    lt->SetLocalPosition(lt->LocalPosition() - shift);
    it->SetLocalPosition(it->LocalPosition() - shift);
}
