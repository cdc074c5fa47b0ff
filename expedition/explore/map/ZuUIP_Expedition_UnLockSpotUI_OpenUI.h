#pragma once
// The map's two opening banners: an area opened (5 s), the laboratory opened
// (6 s). Each plays its animation while it shows and hides itself after its
// time, measured on the engine's clock; the back key passes them by. Showing
// clears what the run keeps waiting to be announced (the area to announce,
// and for the laboratory also the laboratory flag), so a return to the map
// does not announce it again.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

// What the two banners share: their parts and the show routine.
class ZuUIP_Expedition_OpenBannerBase : public ZuUIComponent {
public:
    static constexpr const char* MAP_SPRITE_PREFIX = "MapOpen_";
    // Fills a fresh root with a banner's parts (the banner's component is the caller's).
    static void BuildParts(pf::SceneObject& root);

    void Initialize() override;
    bool OnBack() override { return false; }
    void Close();

    pf::ui::Label* p_lblTitle() const { return _lblTitle.Get(); }
    pf::ui::Label* p_lblDesc() const { return _lblDesc.Get(); }
    pf::ui::Sprite* p_sprMapIcon() const { return _sprMapIcon.Get(); }

protected:
    void StartShow(const char* state, float seconds);

    pf::Ref<pf::ui::Sprite> _sprMapIcon;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::Animator> _ani;

private:
    pf::Routine ShowUI(const char* state, float seconds);
    void ResetAnimation();
    pf::RoutineHandle showRoutine_;
};

class ZuUIP_Expedition_UnLockSpotUI_OpenUI : public ZuUIP_Expedition_OpenBannerBase {
public:
    static constexpr const char* TITLE_KEY = "PVE_EXPEDITION_RESTRICT_UNLOCK_TITLE";
    static constexpr const char* DESC_KEY = "PVE_EXPEDITION_RESTRICT_UNLOCK_DESC";
    static constexpr const char* ANI_STATE = "Ani_UnLockSpotAni_Start";
    static constexpr float SHOW_SECONDS = 5.0f;

    void Initialize() override;
    void Show(std::int32_t fieldType);
    // The field type of the last banner shown.
    std::int32_t p_fieldType = 0;
};

class ZuUIP_Expedition_UnLockBoss_OpenUI : public ZuUIP_Expedition_OpenBannerBase {
public:
    static constexpr const char* TITLE_KEY = "PVE_EXPEDITION_LABORATORY_UNLOCK_TITLE";
    static constexpr const char* DESC_KEY = "PVE_EXPEDITION_RESTRICT_BOSS_UNLOCK_DESC";
    static constexpr const char* ANI_STATE = "Ani_Expedition_UnLockSpot_Ani_Start";
    static constexpr float SHOW_SECONDS = 6.0f;
    static constexpr std::int32_t LABORATORY_EXPEDITION = 211;

    void Initialize() override;
    void Show();
};

} // namespace Duskwarden::PvE
