#pragma once
// A reference to one sprite of an atlas: the atlas and the sprite's name.
// The atlas is a weak handle, so a reference outliving its atlas reads as
// no atlas rather than dangling.
#include <string>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/ui/Atlas.h"

struct OvikSprite {
    OvikSprite() = default;
    OvikSprite(pf::ui::Atlas* atlas_, std::string spriteName_)
        : spriteName(std::move(spriteName_)), atlas(atlas_) {}

    std::string spriteName;
    pf::Ref<pf::ui::Atlas> atlas;
};
