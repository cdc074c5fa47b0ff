#pragma once
// What the story resource converter (KestoEngineResourceConverter,
// story_commands) is to the sprite actors: the name of the game texture that
// shows an actor in an appearance. Played by the story commands'
// registration; without a player every appearance has no texture name and a
// sprite shows the plain white texture.
#include <string>

namespace dw {

class StoryPictureNames {
public:
    virtual ~StoryPictureNames() = default;
    // The texture name for the actor's scene object (named after its id) in
    // the appearance; "" when none fits.
    virtual std::string TextureNameFor(const std::string& objectName, const std::string& appearance) = 0;
};

} // namespace dw
