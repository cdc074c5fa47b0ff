#pragma once
// The full-screen picture behind the spectator views: a fixed picture in the
// default view; in the detail view the picture of the followed player's area,
// by day or by night, with the area's music. A move of the followed player
// fades the picture over (the fade animation calls
// SpectatorBackgroundAnimation::Change where the new picture should appear);
// following another player changes it at once.
//
// Decided: the camp's music of the default view starts when the fixed
// picture comes, not again at each model update (a new start restarts it).
#include <cstdint>
#include <functional>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class Material;
class Texture2D;
} // namespace pf
namespace pf::ui {
class TextureWidget;
}

// The fade animation's clip event: it runs the shared handler.
class SpectatorBackgroundAnimation : public pf::ScriptBehaviour {
public:
    using BackgroundChangeHandler = std::function<void()>;
    inline static BackgroundChangeHandler OnChange;

    void Change() {
        if (OnChange) OnChange();
    }
};

class Spectator_Background : public ComponentInstance<Spectator_Background> {
public:
    struct BackgroundMaterial {
        pf::Ref<pf::Material> noon;
        pf::Ref<pf::Material> night;
    };
    // The music of the prison camp, the default view's area.
    static constexpr std::int32_t DefaultFieldType = 23;

    // The parts: "BackgroundImage" (day picture) and "BackgroundNightImage"
    // (night picture, over it), the fade "Fade" (SpectatorBackgroundAnimation
    // on it) and the day and night change "Time".
    static void BuildTemplate(pf::SceneObject& root);

    // The hub's OnUpdate; the view switch calls it too.
    void UpdateBackground();
    void ChangeBackground();
    void SetColorDark();
    void Search(float) {}
    void CancelSearch() {}

    void Update() override;

    pf::Ref<pf::ui::TextureWidget> backgroundImage;
    pf::Ref<pf::ui::TextureWidget> backgroundNightImage;
    pf::Ref<pf::Animator> fade;
    pf::Ref<pf::Animator> timeAnimator;
    std::int32_t currentFieldType = DefaultFieldType;
    std::int64_t targetUserNum = 0;
    bool IsNight = false;
    pf::Texture2D* default_bg = nullptr;
    BackgroundMaterial material;

protected:
    void _OnCreate() override;
    void _OnRemove() override;

private:
    void ShowDefaultPicture(bool withMusic);
    bool subscribed_ = false;
    bool defaultShown_ = false;
};
