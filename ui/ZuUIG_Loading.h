#pragma once
// The global loading overlay, shown while a server request runs. The UI
// manager loads it from the template "UIG_Loading" under "UI_Global" the
// first time p_loading is asked for; in the start scene the start screen's
// own "UIS_Loading" child serves instead. It hides itself when it is created.
//
// - Show(true, t): blocks touches at once with a practically invisible
//   backdrop "Sprite_BlackBG" (alpha 1/255) and no bar; after 1.5 s the
//   backdrop goes to alpha 25/255 and the bar "Sprite_Bar" shows. For t above
//   0 it hides itself after t seconds; with 0 it stays until Show(false, _).
//   Request builders pass 10 s, so a lost reply frees the screen.
// - Both times count the real time between frames that the persistent host
//   measures (the engine's unscaled frame time while there is no host), so a
//   raised time scale does not shorten them.
// - Show(false, _) hides it and runs, then forgets, the end callback.
// - It takes the back key while it shows (and stays).
#include "core/Hooks.h"
#include "core/app/Callbacks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIGlobal.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
}

class ZuUIG_Loading : public ZuUIGlobal, public dw::ILoadingOverlay {
public:
    static constexpr float LOADING_UI_START_TIME = 1.5f;

    void Awake() override;
    void Update() override;

    void Show(bool show, float closeTime) override;
    bool p_isLoading() const override;
    // The bar and the faint backdrop are up.
    bool p_isBackgroundShown() const;
    // Run once by the next Show(false, ...).
    void SetEndCallback(Callback callback) { endCallback_ = std::move(callback); }
    bool OnBack() override { return p_isLoading(); }

    // The overlay's tree: the full-screen backdrop "Sprite_BlackBG" (which
    // takes touches) and the bar "Sprite_Bar", and the overlay itself.
    static void BuildTemplate(pf::SceneObject& root);

    const pf::Color32 _offColor{255, 255, 255, 1};
    const pf::Color32 _onColor{255, 255, 255, 25};
    float _updateTime = 0.0f;
    bool _closeTime = false;
    float _startUITime = 0.0f;

private:
    void FindParts();

    pf::Ref<pf::ui::Sprite> _sprBG;
    pf::Ref<pf::ui::Sprite> _sprBar;
    // Set while a Show(true) is activating the object, so that the creation
    // call that activation may run does not hide it again.
    bool showing_ = false;
    Callback endCallback_;
};
