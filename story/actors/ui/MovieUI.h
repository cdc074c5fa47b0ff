#pragma once
// The frame of full-screen movies: it fades in over the movie service's
// fade duration when a movie is asked to play, shows the movie's picture
// once it is ready, and fades out when the movie stops. Blocks every story
// input while visible.
#include "platform/canvas/RawImage.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace pf {
class Texture;
}

namespace Kestrova {

class MovieUI : public KestroCommon::ScriptableUIBehaviour, public IMovieUI {
public:
    MovieUI() { isVisibleOnCreate = false; }
    MovieUI(const MovieUI& other)
        : ScriptableUIBehaviour(other), movieImage(other.movieImage), fadeImage(other.fadeImage) {}

    pf::Ref<pf::canvas::RawImage> movieImage;
    pf::Ref<pf::canvas::RawImage> fadeImage;

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void HandleMoviePlay();
    void HandleMovieTextureReady(pf::Texture* texture);
    void HandleMovieStop();
    void Unsubscribe();

    bool subscribed_ = false;
    bool registered_ = false;
    pf::EventToken playToken_{}, stopToken_{}, textureToken_{};
};

} // namespace Kestrova
