#pragma once
// The radar strip of the search: the district's track from start to end, the
// party's marker walking along it and the markers of the enemy teams that
// move and the ally teams that wait on it. Once a frame it maps every team's
// track position (metres) to the strip (the radar's local units) and turns
// a touch of two markers into an encounter: a battle, or the ally offer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "core/app/ZuEventManager.h"
#include "core/app/ZuScriptObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SpriteMask;
}
namespace pf::ui {
class Label;
class Sprite;
class SpriteAnimation;
class TextureWidget;
} // namespace pf::ui

namespace Duskwarden::PvE {

PF_ENUM(ZuE_RADAR_OBJECT, std::int32_t, (NONE, 0), (USER, 1), (ENEMY, 2), (EVENT_ALLY, 3));

using RadarTeam = std::shared_ptr<ZuPvETeam>;

class IRadarObject {
public:
    virtual ~IRadarObject() = default;
    virtual ZuE_RADAR_OBJECT p_ObjType() const = 0;
    virtual pf::Vector3 p_Position() const = 0;
    virtual void SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& team, pf::Vector3 point) = 0;
    virtual void OnDetectedInRange() = 0;
    virtual void OnDetectedOutRange() = 0;
    virtual void UpdatePosition(pf::Vector3 target) = 0;
};

// Noise level (1 to 4) -> the party's and enemies' ring colour and height.
struct RadarNoiseLook {
    const char* colour;
    float heightScale;
};
inline constexpr RadarNoiseLook kRadarNoiseLooks[4] = {
    {"F1B86499", 0.3f}, {"F1886499", 0.5f}, {"F16372CC", 0.8f}, {"DC64F1FF", 1.0f}};
// Clamped to the table.
const RadarNoiseLook& RadarNoiseLookOf(std::int32_t noiseLevel);

// What the three markers share: the kind and team they were given, their
// place on the strip, and their noise ring ("Eff" and its sprites), with the
// silhouette and background the enemy and ally markers show.
class ZuUIP_Search_RadarObjectUI : public ZuUIComponent, public IRadarObject {
public:
    ZuE_RADAR_OBJECT p_ObjType() const override { return objType; }
    pf::Vector3 p_Position() const override;
    const RadarTeam& p_team() const { return team; }
    float p_ringHeight() const { return ringHeight; }
    // "RRGGBBAA" of the ring's sprites; empty for a ring of no noise colour.
    const std::string& p_ringColour() const { return ringColour; }
    pf::SceneObject* p_goEff() const { return goEff.Get(); }

protected:
    // "Eff" (hidden), its sprites, "Sprite_Unknown" and "Sprite_Bg".
    void FindLooks();
    // Keeps the kind and the team and moves to the point. Without a team it
    // logs, hides through the marker's own SetActive (so a running flash
    // still holds an enemy) and answers false.
    bool Bind(ZuE_RADAR_OBJECT type, const RadarTeam& team, pf::Vector3 point);
    // The ring at the look of a noise level: its height and colour.
    void SetNoiseRing(std::int32_t noiseLevel);
    void SetRingHeight(float height);
    void ShowRing(bool shown) { SetActive(goEff.Get(), shown); }

    ZuE_RADAR_OBJECT objType = ZuE_RADAR_OBJECT::NONE;
    RadarTeam team;
    float ringHeight = 0.0f;
    std::string ringColour;
    pf::Ref<pf::SceneObject> goEff;
    std::vector<pf::Ref<pf::ui::Sprite>> sprites_Eff;
    pf::Ref<pf::ui::Sprite> sprite_Unknown;
    pf::Ref<pf::ui::Sprite> sprite_BG;
};

class ZuUIP_Search_UserObjectUI : public ZuUIP_Search_RadarObjectUI {
public:
    // The marker's parts, as the radar's template makes them.
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    // The party marker also needs the strip length.
    void SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& team, pf::Vector3 point) override;
    void SetUser(const RadarTeam& team, pf::Vector3 point, float stripLength);
    void SetNosieEff();
    void OnDetectedInRange() override {}
    void OnDetectedOutRange() override {}
    void UpdatePosition(pf::Vector3 target) override;
    // The distance text ("" while walking and at the track's end).
    std::string p_distanceText() const { return distanceText; }
    float p_visionSize() const { return visionSize; }
    float p_maskScale() const { return maskScale; }

private:
    pf::Routine Move(pf::Vector3 target);
    void SetDistanceText(std::string text);

    pf::Ref<pf::ui::Label> labelDistance;
    pf::Ref<pf::ui::TextureWidget> texture_Character;
    pf::Ref<pf::ui::Sprite> sprite_Vision;
    pf::Ref<pf::SpriteMask> mask_Visible;
    pf::RoutineHandle moveRoutine;
    std::string distanceText;
    float visionSize = 0.0f;
    float maskScale = 0.0f;
};

class ZuUIP_Search_EnemyObjectUI : public ZuUIP_Search_RadarObjectUI {
public:
    static constexpr float FLASH_HALF_SECONDS = 0.5f;
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    using ZuUIComponent::SetActive;
    void SetActive(bool isActive) override;
    void SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& team, pf::Vector3 point) override;
    void OnDetectedInRange() override;
    void OnDetectedOutRange() override;
    void UpdatePosition(pf::Vector3 target) override;
    bool p_detectedOutRange() const { return detectedOutRange; }
    // A flash cut short by a hidden radar must not hold the marker.
    void ClearDetectedOutRange() { detectedOutRange = false; }
    // Shown as a silhouette (heard, not seen).
    bool p_unknownShown() const { return unknownShown; }
    float p_flashAlpha() const { return flashAlpha; }

private:
    pf::Routine Flash();
    void SetFlashAlpha(float alpha);

    pf::Ref<pf::ui::TextureWidget> texture_Character;
    pf::RoutineHandle flashRoutine;
    bool detectedOutRange = false;
    bool unknownShown = false;
    float flashAlpha = 0.0f;
};

class ZuUIP_Search_AllyObjectUI : public ZuUIP_Search_RadarObjectUI {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override { FindLooks(); }
    void SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& team, pf::Vector3 point) override;
    void OnDetectedInRange() override;
    void OnDetectedOutRange() override {}
    void UpdatePosition(pf::Vector3) override {}
};

// The flash of sound at a heard enemy's place: a noise or a gunshot, drawn
// by up to three sprite animations, the whole fading out after a second.
class ZuUIP_Search_NoiseRader_EventUI : public ZuUIComponent {
public:
    ZuUIP_Search_NoiseRader_EventUI() = default;
    // A copy finds its own sprite effects when initialised.
    ZuUIP_Search_NoiseRader_EventUI(const ZuUIP_Search_NoiseRader_EventUI& other) : ZuUIComponent(other) {}
    static constexpr float FADE_DELAY = 1.0f;
    static constexpr float FADE_SECONDS = 0.5f;

    // One of the event's sprite animations ("SpriteMain", "SpriteCover",
    // "SpriteAdd").
    class SpriteEffect : public Duskwarden::Interface::ZuScriptObject {
    public:
        explicit SpriteEffect(pf::SceneObject* root);
        // Nothing without a prefix, a sprite or an animation.
        void Show(const std::string& prefix, float x, float y, bool endActive, bool loop, int framesPerSecond);
        void DoLocalJump(pf::Vector3 end, float power, int jumps, float duration, bool snapping);
        void SetScale(pf::Vector3 scale);
        pf::ui::Sprite* sprite() const { return sprite_.Get(); }
        pf::ui::SpriteAnimation* spriteAnim() const { return spriteAnim_.Get(); }

    private:
        pf::Ref<pf::ui::Sprite> sprite_;
        pf::Ref<pf::ui::SpriteAnimation> spriteAnim_;
    };

    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    void Show(EnvironmentAlert alert);
    EnvironmentAlert p_alert() const { return alert; }
    SpriteEffect* p_effMain() const { return effMain.get(); }
    SpriteEffect* p_effCover() const { return effCover.get(); }
    SpriteEffect* p_effAdd() const { return effAdd.get(); }

private:
    EnvironmentAlert alert = EnvironmentAlert::NONE;
    std::unique_ptr<SpriteEffect> effMain;
    std::unique_ptr<SpriteEffect> effCover;
    std::unique_ptr<SpriteEffect> effAdd;
};

class ZuUIP_Search_RadarUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr const char* ENEMY_TEMPLATE = "UIP_Search_Radar_Enemy";
    static constexpr const char* ALLY_TEMPLATE = "UIP_Search_Radar_Ally";
    static constexpr float ALERT_Y = -65.0f;
    static constexpr std::int32_t FULL_PARTY = 3;
    static constexpr float FULL_PARTY_TOAST_SECONDS = 1.0f;

    ZuUIP_Search_RadarUI() = default;
    ZuUIP_Search_RadarUI(const ZuUIP_Search_RadarUI& other) : ZuUIComponent(other) {}
    ~ZuUIP_Search_RadarUI() override;

    // The strip's parts as the search screen's template holds them: the
    // track's two ends, the marker panel, the party's marker and the noise
    // event. Tests and the bench build their radar with it.
    static void BuildTemplate(pf::SceneObject& root, pf::Vector3 start = {-300, 0, 0}, pf::Vector3 dest = {300, 0, 0});

    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override;
    std::int32_t objId() const override { return static_cast<std::int32_t>(ZuE_OBJECT_ID::SEARCH_RADAR_UI); }

    void Show();
    void Hide();
    void SetMyTeam(RadarTeam team);
    void AddEnemy(const RadarTeam& team, float position);
    void AddAlly(const RadarTeam& team, float position);
    void RemoveEnemy(const RadarTeam& team);
    void RemoveAlly(const RadarTeam& team);
    void RemoveAllEnemy();
    // The encounter pass; the engine calls it once a frame after Update.
    void LateUpdate() override;

    // Strip x of a placed marker: Lerp(start, dest, position / M), clamped.
    float PlacedX(float position) const;
    // Strip x of an enemy each frame: one metre short of the end at most.
    float EnemyX(float position) const;

    float p_maxDistance() const { return maxDistance; }
    float p_oneMeter() const { return oneMeter; }
    float p_visionHalfRange() const { return VISION_HALF_RANGE; }
    float p_objCollisionRange() const { return OBJ_COLLISION_RANGE; }
    pf::Vector3 p_startPos() const { return startPos; }
    pf::Vector3 p_destPos() const { return destPos; }
    std::string p_maxDistanceText() const { return maxDistanceText; }
    ZuUIP_Search_UserObjectUI* p_uiMyTeamObj() const { return uiMyTeamObj.Get(); }
    ZuUIP_Search_NoiseRader_EventUI* p_uiEvent() const { return uiEvent.Get(); }
    const std::vector<pf::Ref<ZuUIComponent>>& p_uiObjects() const { return uiObjects; }
    RadarTeam p_myTeam;

private:
    template <class Marker>
    void AddMarker(ZuE_RADAR_OBJECT kind, const char* templateName, const RadarTeam& team, float position);
    template <class Marker>
    void RemoveMarker(const RadarTeam& team);
    bool AllyContact(ZuUIP_Search_AllyObjectUI& ally);
    static float TrackLength();

    pf::Ref<pf::ui::Label> label_MaxDistance;
    pf::Ref<pf::ui::TextureWidget> texture_bg;
    pf::Ref<pf::SceneObject> goRadarPanel;
    pf::Ref<ZuUIP_Search_UserObjectUI> uiMyTeamObj;
    pf::Ref<ZuUIP_Search_NoiseRader_EventUI> uiEvent;
    std::vector<pf::Ref<ZuUIComponent>> uiObjects;
    pf::Vector3 startPos{};
    pf::Vector3 destPos{};
    float maxDistance = 0.0f;
    float oneMeter = 0.0f;
    float VISION_HALF_RANGE = 0.0f;
    float OBJ_COLLISION_RANGE = 0.0f;
    std::string maxDistanceText;
    bool registered = false;
};

} // namespace Duskwarden::PvE
