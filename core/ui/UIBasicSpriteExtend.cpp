/*
 * Clamps a widget's width and then its height, switching the aspect mode so that each change
 * carries the other side along.
 */
#include "core/ui/UIBasicSpriteExtend.h"

#include "platform/engine/Mathf.h"
#include "platform/ui/Sprite.h"

void UIBasicSpriteExtend::Clamp(pf::ui::BasicSprite& sprite, pf::Vector2 minSize, pf::Vector2 maxSize) {
    const auto width = static_cast<float>(sprite.Width());
    if (width < minSize.x || width > maxSize.x) {
        sprite.keepAspectRatio = pf::ui::AspectRatioSource::BasedOnWidth;
        sprite.SetWidth(pf::Mathf::RoundToInt(pf::Mathf::Clamp(width, minSize.x, maxSize.x)));
    }
    // Read only now because the width step may have changed it: 400x200 with a maximum of 300x100
    // becomes 300x150, then 200x100.
    const auto height = static_cast<float>(sprite.Height());
    if (height < minSize.y || height > maxSize.y) {
        sprite.keepAspectRatio = pf::ui::AspectRatioSource::BasedOnHeight;
        sprite.SetHeight(pf::Mathf::RoundToInt(pf::Mathf::Clamp(height, minSize.y, maxSize.y)));
    }
    sprite.keepAspectRatio = pf::ui::AspectRatioSource::Free;
}
