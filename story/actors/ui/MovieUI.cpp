/*
 * Turns the movie player's events into texture changes and fades of the panel. Play puts the fade
 * texture on both images and fades in, the ready event swaps the movie's picture into movieImage
 * alone, and stop puts the fade texture back and fades out. The subscriptions last as long as the
 * object is active, not just while the panel is visible, since the play event is what makes it
 * visible.
 */
#include "story/actors/ui/MovieUI.h"

#include "story/actors/movies/MoviePlayer.h"
#include "story/engine/Engine.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/input/InputManager.h"

namespace Kestrova {

void MovieUI::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    ObjectUtils::AssertRequiredObjects(this, {ObjectUtils::Required::Of(movieImage), ObjectUtils::Required::Of(fadeImage)});
}

void MovieUI::OnShow() {
    ScriptableUIBehaviour::OnShow();
    if (auto* movies = Engine::GetService<MoviePlayer>()) {
        playToken_ = movies->OnMoviePlay.Add([this] { HandleMoviePlay(); });
        stopToken_ = movies->OnMovieStop.Add([this] { HandleMovieStop(); });
        textureToken_ = movies->OnMovieTextureReady.Add([this](pf::Texture* texture) { HandleMovieTextureReady(texture); });
        subscribed_ = true;
    }
    if (auto* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        registered_ = true;
    }
}

void MovieUI::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

// The services keep the panel by address: it must not stay with them.
void MovieUI::OnRemove() {
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

// Runs from both OnHide and OnRemove; the flags make the second run do nothing and skip a service
// that was absent in OnShow.
void MovieUI::Unsubscribe() {
    if (subscribed_) {
        if (auto* movies = Engine::GetService<MoviePlayer>()) {
            movies->OnMoviePlay.Remove(playToken_);
            movies->OnMovieStop.Remove(stopToken_);
            movies->OnMovieTextureReady.Remove(textureToken_);
        }
        subscribed_ = false;
    }
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
}

// The copy constructor takes over the source's image references, so a clone would go on drawing
// into the source's images if these two were not remapped.
void MovieUI::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(movieImage, remap);
    pf::RemapClonedRef(fadeImage, remap);
}

void MovieUI::HandleMoviePlay() {
    auto* movies = Engine::GetService<MoviePlayer>();
    if (!movies) return;
    pf::Texture2D* fade = movies->FadeTexture();
    if (movieImage) movieImage->SetTexture(fade);
    if (fadeImage) fadeImage->SetTexture(fade);
    // Nothing waits for the fade, so the movie's texture may arrive while it is still running;
    // that changes the picture, not the opacity.
    SetIsVisibleAsync(true, movies->FadeDuration()).Forget();
}

void MovieUI::HandleMovieTextureReady(pf::Texture* texture) {
    if (movieImage) movieImage->SetTexture(texture);
}

void MovieUI::HandleMovieStop() {
    auto* movies = Engine::GetService<MoviePlayer>();
    if (!movies) return;
    // The picture is replaced before the fade starts, so the panel fades out from the fade texture
    // and not from the movie's last frame.
    if (movieImage) movieImage->SetTexture(movies->FadeTexture());
    SetIsVisibleAsync(false, movies->FadeDuration()).Forget();
}

} // namespace Kestrova
