#pragma once
// What the story engine's core reaches in the modules above it that it does
// not link (the actor, media and panel services of story/actors). Each
// module fills its slots in its registration function; an empty slot is a
// part that is not there: its step is skipped, a question answers none. The
// slots return to empty at every engine static reset.
//
// Name each slot after its target, lowerCamel "<class><Method>", with a
// comment naming the real operation.
#include <functional>

namespace pf {
class Texture2D;
}

namespace Kestrova {

struct StoryEngineHooks {
    // CameraManager.CaptureThumbnail: a new texture of the current story view
    // at the camera's thumbnail size (the state manager stores one with every
    // game save), or none.
    std::function<pf::Texture2D*()> cameraManagerCaptureThumbnail;

    static StoryEngineHooks& Get();
};

} // namespace Kestrova
