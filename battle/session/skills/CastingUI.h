#pragma once
// The timed-action overlay: a round bar with an icon, a title and a "mm:ss"
// countdown while the player rests (first aid, recovery, sleep), loads
// ammunition, uses an item or an item skill, sets a trap, or while a
// potential skill's duration runs. During a recovery rest it adds the rest's
// per-second gain to the player's health or stamina; when the time is up,
// or when it is closed early, it ends the action through the battle facade,
// so the server always hears of the end. Moves, item actions, stance
// changes and other actions ask GetRestStatus first and refuse meanwhile.
//
// Decided:
// - The countdown shows the whole seconds left rounded up, split into
//   minutes and seconds ("01:00" with 59.5 s left, never "00:60"), and never
//   below "00:00".
// - The round bar's fill is 0 while no length is set, never 0 / 0.
// - The ends go to the battle facade, Ingame_Socket; without a facade
//   (scripted play) the overlay ends the action on the client alone.
#include <functional>
#include <string>

#include "core/Hooks.h"
#include "core/app/ComponentInstance.h"
#include "data/model/ActionResultEnums.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
class TweenAlpha;
} // namespace ui
} // namespace pf

class CastingUI : public ComponentInstance<CastingUI>, public dw::IBackKeyTarget {
public:
    using CastingType = Duskwarden::Model::CastingType;

    // The overlay's object tree ("UI/CastingUI").
    static void BuildTemplate(pf::SceneObject& root);

    // Starts a timed action of a kind for `duration` seconds; `callback` runs
    // once when the time is up. A running action is replaced (its callback
    // is dropped).
    void ShowUI(CastingType type, float duration, std::function<void()> callback, pf::Texture* texture);
    // Shows a potential skill's running duration with its sprite.
    void ShowPotentialUI(float duration, const std::string& sprite);
    // Closes the overlay and ends the action (nothing when closed).
    void Close();
    // Ends the action on the client and closes.
    void OnEventEndRest();
    // The time is up.
    void OnEnd();
    // A timed action runs; with bandageIgnore first aid does not count.
    bool GetRestStatus(bool bandageIgnore) const;
    // The kind is a rest kind (below BULLET_LOAD), which the server ends.
    bool IsCancelType() const { return static_cast<int>(castingType) < static_cast<int>(CastingType::BULLET_LOAD); }
    bool IsPotentialCast() const { return castingType == CastingType::DURATION_POTENTIAL; }
    CastingType getCastingType() const { return castingType; }
    bool IsOpened() const { return isOpen; }
    // The scene's overlay, for the facade and the receivers, which also run
    // while there is none: then no action runs, the kind is NONE, the overlay
    // is closed and there is nothing to end.
    static bool LiveRestStatus(bool bandageIgnore);
    static CastingType LiveCastingType();
    static bool LiveIsOpened();
    static void EndLiveRest();
    // The overlay's alpha is below 1.
    bool IsClosed() const;

    // The rest's gain per second tick (the rest panel's healthTic and
    // staminaTic of its RestResult), set before the rest starts.
    void SetRestTic(float healthTic, float staminaTic);

    void Open();
    void ResetProgress();
    void OnStartRestByType(CastingType type, float duration, std::function<void()> callback, pf::Texture* texture);
    void StartCasting(CastingType type, pf::Texture* texture, const std::string& potentialSprite);
    void RefreshRemainTime();
    void PlayEffect();
    void RestCall(CastingType type);
    // "mm:ss" of the seconds left.
    static std::string FormatRemainTime(float remainSeconds);

    // State as the overlay keeps it.
    bool p_RestStatusFlag() const { return RestStatusFlag; }
    float p_remainRestTime() const { return remainRestTime; }
    float p_needTime() const { return needTime; }
    float p_progressTick() const { return progressTick; }
    bool p_isStart() const { return isStart; }
    int p_checkSec() const { return checkSec; }
    float p_restHealthTic() const { return restHealthTic; }
    float p_restStaminaTic() const { return restStaminaTic; }

    void Update() override;

    // The back key: while open it closes the overlay.
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::ui::Label> lbRestTitle;
    pf::Ref<pf::ui::Label> lbRestTime;
    pf::Ref<pf::ui::Sprite> spriteIcon;
    pf::Ref<pf::ui::Sprite> maskingSpriteIcon;
    pf::Ref<pf::ui::Sprite> progress;
    pf::Ref<pf::ui::TextureWidget> textureIcon;
    bool RestStatusFlag = false;
    CastingType castingType = CastingType::NONE;
    pf::Ref<pf::ui::TweenAlpha> tweener;
    float remainRestTime = -1;
    float needTime = 0;
    float progressTick = 0;
    bool isStart = false;
    bool isOpen = false;
    int checkSec = 1;
    pf::Ref<pf::SceneObject> goCollider;
    std::function<void()> callback;
    float restHealthTic = 0;
    float restStaminaTic = 0;
};
