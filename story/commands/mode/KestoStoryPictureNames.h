#pragma once
// The story resource converter as the sprite actors ask it for a texture
// name (role dw::StoryPictureNames); the skin code it also gives is not used.
#include <string>

#include "story/actors/pictures/StoryPictureNames.h"

namespace ZovuzaPass::Story {

class KestoStoryPictureNames : public dw::StoryPictureNames {
public:
    std::string TextureNameFor(const std::string& objectName, const std::string& appearance) override;
};

} // namespace ZovuzaPass::Story
