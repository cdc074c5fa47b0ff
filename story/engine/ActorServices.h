#pragma once
// What the core uses of the actor, media and panel services, which live in
// the module above it (story/actors): each service there implements the
// interface here, and the core reaches it by interface through
// Engine::GetService, so the core links nothing above it.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Task.h"
#include "platform/lib/Event.h"

namespace pf {
class Camera;
class Texture2D;
}
namespace pf::canvas {
enum class RenderMode;
}

namespace Kestrova {

// A UI the UI manager shows and hides. Every engine panel gets these
// members from ScriptableUIBehaviour (story/actors/ui); the defaults serve a
// UI without a canvas: sorting order 0, an overlay, no camera, an
// initialisation and a visibility change that end at once.
class IManagedUI {
public:
    virtual ~IManagedUI() = default;
    virtual void Show() = 0;
    virtual bool IsVisible() const = 0;
    // Raised with the new visibility when it changes.
    pf::Event<bool> OnVisibilityChanged;

    virtual void Hide() {}
    virtual void SetIsVisible(bool visible) {
        if (visible) {
            Show();
        } else {
            Hide();
        }
    }
    virtual int SortingOrder() const { return 0; }
    virtual void SetSortingOrder(int /*order*/) {}
    virtual pf::canvas::RenderMode RenderMode() const { return pf::canvas::RenderMode{}; }
    virtual void SetRenderMode(pf::canvas::RenderMode /*mode*/) {}
    virtual pf::Camera* RenderCamera() const { return nullptr; }
    virtual void SetRenderCamera(pf::Camera* /*camera*/) {}
    // The UI's own start-up, awaited by the UI manager's.
    virtual pf::Task<void> InitializeAsync() { return pf::Task<void>::CompletedTask(); }
    // Completes when the fade (fadeTime, else the UI's own) has ended.
    virtual pf::Task<void> SetIsVisibleAsync(bool visible, std::optional<float> /*fadeTime*/ = std::nullopt) {
        SetIsVisible(visible);
        return pf::Task<void>::CompletedTask();
    }
};

// The UI shown after start-up when the engine configuration asks for it.
class ITitleUI : public virtual IManagedUI {};

// UIManager.
class IUIManager {
public:
    virtual ~IUIManager() = default;
    // The first managed UI that matches, none when none does.
    virtual IManagedUI* FindUI(const std::function<bool(IManagedUI&)>& matches) = 0;
    // The managed UI of that type (class or interface), none when there is none.
    template <class T>
    T* GetUI() {
        return dynamic_cast<T*>(FindUI([](IManagedUI& ui) { return dynamic_cast<T*>(&ui) != nullptr; }));
    }
};

// MoviePlayer: the intro movie start-up plays.
class IMoviePlayer {
public:
    virtual ~IMoviePlayer() = default;
    virtual bool PlayIntroMovie() const = 0;
    virtual const std::string& IntroMovieName() const = 0;
    // Completes when the movie has finished.
    virtual pf::Task<void> PlayAsync(const std::string& name) = 0;
};

// A text printer, as the script player sizes its auto-play wait.
class ITextPrinterActor {
public:
    virtual ~ITextPrinterActor() = default;
    // Seconds per revealed character.
    virtual float PrintDelay() const = 0;
    // The text last printed, tags and bracketed runs included; empty when none.
    virtual const std::string& LastPrintedText() const = 0;
};

// TextPrinterManager.
class ITextPrinterManager {
public:
    virtual ~ITextPrinterManager() = default;
    // The printer that prints now, none when none does.
    virtual ITextPrinterActor* GetActivePrinter() = 0;
};

// CameraManager: the thumbnail of each game save.
class IThumbnailCamera {
public:
    virtual ~IThumbnailCamera() = default;
    // A new texture of the configured thumbnail size holding the current view.
    virtual pf::Texture2D* CaptureThumbnail() = 0;
};

} // namespace Kestrova
