/*
 * Draws the walk through an expedition area as a strip: a party marker, enemy and ally markers,
 * and a gunshot or noise effect over them. Initialize finds the widgets and measures the strip,
 * Show turns metres into strip units, and both must run before markers are placed or tested.
 * Events then start the party's glide and an enemy's flash. LateUpdate reads the party's place
 * back from its marker, moves the enemies and compares distances to show, hide or make contact.
 * Contacts leave as posted events, so battles and popups start elsewhere. The team pointers tie
 * markers to the run's units.
 */
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/config/ZuUserConfig.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Event::ZuEventMessage;

// Takes the first non-null unit, living or dead, so callers that want a living one must look for
// it themselves, as SetUser does. A null team or one with no units gives null.
std::shared_ptr<ZuPvECharacter> RadarLeader(const RadarTeam& team) {
    if (!team) return nullptr;
    for (const auto& unit : team->GetCharacters())
        if (unit) return unit;
    return nullptr;
}

// The track in metres, or 0 when no run exists. Anything that divides by it has to test for 0
// first.
float RadarTrackLength() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? static_cast<float>(run->p_MaxDistance()) : 0.0f;
}

// Format of the distance labels: 7 gives "7M".
std::string RadarMetres(std::int32_t metres) { return pf::Format("{0}M", metres); }

// The noise ring: "Eff" holding the ring's sprite.
void RadarBuildRing(pf::SceneObject& root) {
    // FindLooks searches for "Eff" by name and SetRingHeight scales it, so the sprite sits below
    // it and stretches with it.
    pf::SceneObject* eff = pf::CreateChild(root, "Eff");
    pf::CreateChild(*eff, "Sprite_Ring")->AddComponent<pf::ui::Sprite>();
}

// The hidden-contact look of enemy and ally markers. The party's template leaves it out. The child
// names must match those FindLooks looks up.
void RadarBuildSilhouette(pf::SceneObject& root) {
    pf::CreateChild(root, "Sprite_Unknown")->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Sprite_Bg")->AddComponent<pf::ui::Sprite>();
}

// A playable unit's or a boss's face from its skin, else the monster's;
// none is logged and leaves the portrait empty.
pf::Texture* RadarPortrait(const ZuPvECharacter* leader) {
    // Leaves before the warning below, which reads the leader's class and skin code.
    if (!leader) return nullptr;
    pf::Texture* face = nullptr;
    if (leader->p_UnitData().playable || leader->IsBoss()) {
        face = CharacterDB::GetProfileSprite(leader->p_SkinCode);
    } else if (const ExpeditionUnitDB* units = GameDB::expeditionUnit()) {
        // A missing monster table leaves the face null and ends in the same warning as a missing
        // picture.
        face = units->GetMonsterProfileTexture(leader->p_SkinCode);
    }
    if (!face)
        ZuLogger::LogWarning(pf::Format("Failed to load profile texture. UnitClass[{0}], skinCode[{1}]",
                                        static_cast<std::int32_t>(leader->p_Class), leader->p_SkinCode));
    return face;
}

} // namespace

// Levels count from 1 and the table from 0. Values outside 1 to 4 are pulled to the nearest end,
// so 0 reads entry 0 and 7 reads entry 3, and the index stays in range whatever the unit data
// holds.
const RadarNoiseLook& RadarNoiseLookOf(std::int32_t noiseLevel) {
    return kRadarNoiseLooks[std::clamp(noiseLevel, 1, 4) - 1];
}

// --- what the markers share ---

pf::Vector3 ZuUIP_Search_RadarObjectUI::p_Position() const { return transform()->LocalPosition(); }

// Must run before SetRingHeight, SetNoiseRing or the detection calls, which work on what is
// gathered here. The list is cleared first so a second run does not hold each sprite twice. The
// ring starts switched off and appears only once ShowRing asks for it.
void ZuUIP_Search_RadarObjectUI::FindLooks() {
    goEff = FindChildObject(transform(), "Eff");
    sprites_Eff.clear();
    if (pf::SceneObject* eff = goEff.Get()) {
        for (pf::ui::Sprite* sprite : eff->GetComponentsInChildren<pf::ui::Sprite>(true))
            sprites_Eff.emplace_back(sprite);
        eff->SetActive(false);
    }
    sprite_Unknown = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Unknown", true));
    sprite_BG = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Bg", true));
}

// The shared first step of every SetObject and SetUser. The team is stored before the test, so a
// failed bind also drops the team held earlier. On false the marker has been hidden and the caller
// must stop, because what follows reads the team.
bool ZuUIP_Search_RadarObjectUI::Bind(ZuE_RADAR_OBJECT type, const RadarTeam& bound, pf::Vector3 point) {
    objType = type;
    team = bound;
    if (!team) {
        ZuLogger::LogError("ZuPvETeam(User) is null.");
        SetActive(false);
        return false;
    }
    transform()->SetLocalPosition(point);
    return true;
}

// Only y is scaled, so a louder unit gets a taller ring of the same width. The height is stored
// even when the marker has no ring object.
void ZuUIP_Search_RadarObjectUI::SetRingHeight(float height) {
    ringHeight = height;
    if (pf::SceneObject* eff = goEff.Get()) eff->transform()->SetLocalScale({1.0f, height, 1.0f});
}

// Height and colour come from the same table entry, so the two cannot disagree about the level.
// Ally markers call SetRingHeight alone and leave the colour as built.
void ZuUIP_Search_RadarObjectUI::SetNoiseRing(std::int32_t noiseLevel) {
    const RadarNoiseLook& look = RadarNoiseLookOf(noiseLevel);
    SetRingHeight(look.heightScale);
    ringColour = look.colour;
    const pf::Color colour = ConvertHex2Color(look.colour);
    for (const auto& sprite : sprites_Eff) SetColor(sprite.Get(), colour);
}

// --- party marker ---

void ZuUIP_Search_UserObjectUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<ZuUIP_Search_UserObjectUI>();
    RadarBuildRing(root);
    pf::CreateChild(root, "Texture_Character")->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Sprite_Visible")->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_Distance")->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Mask")->AddComponent<pf::SpriteMask>();
}

// FindLooks takes the shared parts, the rest here belongs to the party alone. The mask is looked
// up by type, not by name.
void ZuUIP_Search_UserObjectUI::Initialize() {
    FindLooks();
    texture_Character =
        pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Character", true));
    sprite_Vision = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Visible", true));
    labelDistance = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Distance", true));
    mask_Visible = pf::Ref<pf::SpriteMask>(FindComponent<pf::SpriteMask>(transform(), true));
}

void ZuUIP_Search_UserObjectUI::SetDistanceText(std::string text) {
    distanceText = std::move(text);
    SetLabel(labelDistance.Get(), distanceText);
}

// The party's marker is always USER; without the strip length its sight is 0.
void ZuUIP_Search_UserObjectUI::SetObject(ZuE_RADAR_OBJECT, const RadarTeam& user, pf::Vector3 point) {
    SetUser(user, point, 0.0f);
}

// stripLength is the strip's length in local units, not metres, and SetMyTeam passes maxDistance
// for it. Besides placing the marker this sizes the sight circle and its mask, so it has to be
// called again for a changed visibility to show.
void ZuUIP_Search_UserObjectUI::SetUser(const RadarTeam& user, pf::Vector3 point, float stripLength) {
    if (!Bind(ZuE_RADAR_OBJECT::USER, user, point)) return;
    SetNosieEff();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Before the first step the count is 0 and the label stays empty instead of reading "0M".
    const std::int32_t walked = run ? run->p_SearchCount : 0;
    SetDistanceText(walked >= 1 ? RadarMetres(walked) : std::string());
    // The first living unit's face, or the first unit's when none lives.
    std::shared_ptr<ZuPvECharacter> face;
    for (const auto& unit : team->GetCharacters())
        if (unit && unit->p_isAlive()) {
            face = unit;
            break;
        }
    if (!face) face = RadarLeader(team);
    SetTexture(texture_Character.Get(), face ? CharacterDB::GetProfileSprite(face->p_SkinCode) : nullptr, false);
    const float track = RadarTrackLength();
    const float visibility = run ? static_cast<float>(run->p_Visibility()) : 0.0f;
    // Half the sight as a share of the track. With a track of 100, a visibility of 25 and a strip
    // of 500 it is 25 * 0.5 / 100 = 0.125, so visionSize is floor(62.5) = 62 and maskScale is 1480
    // * 0.125 * 2 = 370. A zero track gives 0 for all three.
    const float halfShare = track > 0.0f ? visibility * 0.5f / track : 0.0f;
    visionSize = std::floor(stripLength * halfShare);
    maskScale = 1480.0f * halfShare * 2.0f;
    if (pf::ui::Sprite* vision = sprite_Vision.Get()) {
        vision->SetDimensions(static_cast<int>(visionSize), static_cast<int>(visionSize));
        SetActive(vision, true);
    }
    if (pf::SpriteMask* mask = mask_Visible.Get())
        mask->transform()->SetLocalScale({maskScale, maskScale, maskScale});
    SetActive(true);
}

// Called on binding, at the start of a move and from LateUpdate, so the ring follows the run's
// noise level as it changes. Without a run it falls back to level 1.
void ZuUIP_Search_UserObjectUI::SetNosieEff() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    SetNoiseRing(run ? run->p_NoiseLv() : 1);
}

// At most one glide runs at a time. A new target stops the old glide, and the next one starts from
// wherever the marker then stands, so a quick second step does not make it jump.
void ZuUIP_Search_UserObjectUI::UpdatePosition(pf::Vector3 target) {
    if (moveRoutine) StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(Move(target), "Move");
}

// Glides the marker to the target over the run's searching time, with the ring shown and the
// distance hidden on the way. The target is taken by value because the routine lives across
// frames, and a reference to the caller's temporary would not.
pf::Routine ZuUIP_Search_UserObjectUI::Move(pf::Vector3 target) {
    if (!team) {
        ZuLogger::LogError("ZuPvETeam is null.");
        co_return;
    }
    SetNosieEff();
    ShowRing(true);
    SetDistanceText({});
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const float duration = run ? run->p_searchingTime() : 1.2f;
    const pf::Vector3 start = transform()->LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += pf::Time::DeltaTime();
        // LateUpdate turns this in-between place back into metres, so range tests during a step
        // use the drawn position and not the step's end.
        transform()->SetLocalPosition(pf::Vector3::Lerp(start, target, duration > 0.0f ? elapsed / duration : 1.0f));
        co_await pf::NextFrame{};
    }
    // The last frame rarely lands exactly on the duration, so the end point is set outright.
    transform()->SetLocalPosition(target);
    ShowRing(false);
    // The run is fetched again because it may have ended or been replaced during the frames
    // waited. The label returns only short of the track's end: at 100 of 100 it stays empty.
    run = ZuPvEScene::p_sGameManager();
    if (run && run->p_SearchCount < run->p_MaxDistance()) SetDistanceText(RadarMetres(run->p_SearchCount));
    moveRoutine = {};
}

// --- enemy marker ---

void ZuUIP_Search_EnemyObjectUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<ZuUIP_Search_EnemyObjectUI>();
    RadarBuildRing(root);
    pf::CreateChild(root, "Texture_Character")->AddComponent<pf::ui::TextureWidget>();
    RadarBuildSilhouette(root);
}

void ZuUIP_Search_EnemyObjectUI::Initialize() {
    FindLooks();
    texture_Character =
        pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Character", true));
}

// Hides the base version so that LateUpdate, which switches off every enemy out of sight on each
// pass, cannot cut a flash short. While the flag is set, calls to show the marker are ignored as
// well.
void ZuUIP_Search_EnemyObjectUI::SetActive(bool isActive) {
    if (detectedOutRange) return; // the flash decides until it ends
    ZuUIComponent::SetActive(isActive);
}

// A new enemy starts hidden. It appears when LateUpdate finds it within sight or an alert makes it
// flash. A team without units gets noise level 1 and no portrait.
void ZuUIP_Search_EnemyObjectUI::SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& enemy, pf::Vector3 point) {
    if (!Bind(type, enemy, point)) return;
    const auto leader = RadarLeader(team);
    SetTexture(texture_Character.Get(), RadarPortrait(leader.get()), false);
    SetNoiseRing(leader ? leader->p_UnitData().noiseLevel : 1);
    SetActive(false);
}

// Background and silhouette fade together. The portrait is left alone, since the flash has it
// switched off.
void ZuUIP_Search_EnemyObjectUI::SetFlashAlpha(float alpha) {
    flashAlpha = alpha;
    SetAlpha(sprite_BG.Get(), alpha);
    SetAlpha(sprite_Unknown.Get(), alpha);
}

// Shows who the enemy is: portrait on, silhouette off. The alpha goes back to 1 because a finished
// flash leaves the background at 0, which would keep it invisible. LateUpdate calls this on every
// pass while the enemy is in sight, so it must stay repeatable.
void ZuUIP_Search_EnemyObjectUI::OnDetectedInRange() {
    ShowRing(true);
    SetActive(texture_Character.Get(), true);
    unknownShown = false;
    SetActive(sprite_Unknown.Get(), false);
    SetFlashAlpha(1.0f);
    SetActive(sprite_BG.Get(), true);
    SetActive(true);
}

// Shows that something is there without telling what: silhouette on, portrait off. The marker is
// activated before the routine starts, because once Flash sets its flag SetActive does nothing.
void ZuUIP_Search_EnemyObjectUI::OnDetectedOutRange() {
    ShowRing(true);
    SetActive(texture_Character.Get(), false);
    SetActive(sprite_BG.Get(), true);
    unknownShown = true;
    SetActive(sprite_Unknown.Get(), true);
    SetActive(true);
    // A second alert during a flash starts the fade over instead of letting two routines write the
    // same alpha.
    if (flashRoutine) StopRoutine(flashRoutine);
    flashRoutine = StartRoutine(Flash(), "Flash");
}

// Fades the silhouette in, then out, then hides the marker. The flag set here makes SetActive
// ignore calls until the end.
pf::Routine ZuUIP_Search_EnemyObjectUI::Flash() {
    detectedOutRange = true;
    float elapsed = 0.0f;
    SetFlashAlpha(0.0f);
    while (elapsed < FLASH_HALF_SECONDS) {
        co_await pf::WaitForEndOfFrame{};
        elapsed += pf::Time::DeltaTime();
        // Twice the elapsed time: 0.25 s gives alpha 0.5, and 0.5 s or more gives 1. The cap holds
        // when a long frame overshoots. The second loop mirrors this down to 0.
        SetFlashAlpha(std::min(1.0f, 2.0f * elapsed));
    }
    elapsed = 0.0f;
    while (elapsed < FLASH_HALF_SECONDS) {
        co_await pf::WaitForEndOfFrame{};
        elapsed += pf::Time::DeltaTime();
        SetFlashAlpha(std::max(0.0f, 1.0f - 2.0f * elapsed));
    }
    // The flag has to drop before SetActive(false). In the other order the hide would be swallowed
    // and the marker would stay active at alpha 0.
    detectedOutRange = false;
    flashRoutine = {};
    SetActive(false);
}

// Sets the place at once, with no glide, since LateUpdate calls it on each pass with the team's
// current position. The controller must exist by then, and the marker stays put while that
// controller has no current state.
void ZuUIP_Search_EnemyObjectUI::UpdatePosition(pf::Vector3 target) {
    if (!team) {
        ZuLogger::LogError("ZuPvETeam is null.");
        return;
    }
    if (!team->p_AIConteoller) {
        ZuLogger::LogError("ZuPvETeam.ZuAIController is null.");
        return;
    }
    if (team->p_AIConteoller->CurrentState) transform()->SetLocalPosition(target);
}

// --- ally marker ---

void ZuUIP_Search_AllyObjectUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<ZuUIP_Search_AllyObjectUI>();
    RadarBuildRing(root);
    RadarBuildSilhouette(root);
}

void ZuUIP_Search_AllyObjectUI::SetObject(ZuE_RADAR_OBJECT type, const RadarTeam& ally, pf::Vector3 point) {
    if (!Bind(type, ally, point)) return;
    const auto leader = RadarLeader(team);
    // Float share on purpose: the ring reaches its full height at level 34.
    const float level = leader ? static_cast<float>(leader->p_Level) : 0.0f;
    // An ally's ring shows level instead of noise: level 10 gives a share of 0.3 and a height of
    // 0.3 + 1.2 * 0.3 = 0.66. A team without units counts as level 0 and gets 0.3.
    SetRingHeight(pf::Mathf::Lerp(0.3f, 1.5f, level / 100.0f * 3.0f));
    SetActive(false);
}

// An ally keeps its silhouette even in sight. Its template has no portrait, so who it is stays
// unknown until contact.
void ZuUIP_Search_AllyObjectUI::OnDetectedInRange() {
    ShowRing(true);
    SetActive(sprite_Unknown.Get(), true);
    SetActive(sprite_BG.Get(), true);
    SetActive(true);
}

// --- noise event ---

ZuUIP_Search_NoiseRader_EventUI::SpriteEffect::SpriteEffect(pf::SceneObject* root)
    : Duskwarden::Interface::ZuScriptObject(root),
      sprite_(root->GetComponentInChildren<pf::ui::Sprite>(true)),
      spriteAnim_(root->GetComponentInChildren<pf::ui::SpriteAnimation>(true)) {}

// Restarts the effect from its first frame at the given local position. With an empty prefix, or
// without a sprite or animation, it returns before changing anything, so the object stays as
// active or inactive as it was.
void ZuUIP_Search_NoiseRader_EventUI::SpriteEffect::Show(const std::string& prefix, float x, float y, bool endActive,
                                                         bool loop, int framesPerSecond) {
    pf::ui::Sprite* sprite = sprite_.Get();
    pf::ui::SpriteAnimation* anim = spriteAnim_.Get();
    if (prefix.empty() || !sprite || !anim) return;
    sprite->SetEnabled(true);
    sprite->SetAlpha(1.0f);
    if (pf::Transform* at = transform()) at->SetLocalPosition({x, y, 0.0f});
    anim->SetEnabled(true);
    // The prefix picks the frame set, so it is set before the rewind and before Play. Otherwise
    // playback could begin on the frames of the previous effect.
    anim->SetNamePrefix(prefix);
    anim->ResetToBeginning();
    anim->endActive = endActive;
    anim->SetFramesPerSecond(framesPerSecond);
    anim->SetLoop(loop);
    anim->Play();
    SetActive(true);
}

// The jump starts from the object's current place, so Show, which sets that place, has to be
// called first.
void ZuUIP_Search_NoiseRader_EventUI::SpriteEffect::DoLocalJump(pf::Vector3 end, float power, int jumps,
                                                                float duration, bool snapping) {
    pf::ui::SpriteAnimation* anim = spriteAnim_.Get();
    if (anim) pf::tween::DOLocalJump(anim->transform(), end, power, jumps, duration, snapping);
}

void ZuUIP_Search_NoiseRader_EventUI::SpriteEffect::SetScale(pf::Vector3 scale) {
    if (pf::Transform* at = transform()) at->SetLocalScale(scale);
}

void ZuUIP_Search_NoiseRader_EventUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<ZuUIP_Search_NoiseRader_EventUI>();
    for (const char* name : {"SpriteMain", "SpriteCover", "SpriteAdd"}) {
        pf::SceneObject* part = pf::CreateChild(root, name);
        part->AddComponent<pf::ui::Sprite>();
        part->AddComponent<pf::ui::SpriteAnimation>();
    }
}

// Each part is optional: a missing child leaves its pointer null, and Show tests every pointer
// before use. Parts start hidden, so only those an alert uses appear.
void ZuUIP_Search_NoiseRader_EventUI::Initialize() {
    auto effect = [this](const char* name) -> std::unique_ptr<SpriteEffect> {
        pf::SceneObject* part = FindChildObject(transform(), name);
        if (!part) return nullptr;
        auto made = std::make_unique<SpriteEffect>(part);
        made->SetActive(false);
        return made;
    };
    effMain = effect("SpriteMain");
    effCover = effect("SpriteCover");
    effAdd = effect("SpriteAdd");
}

void ZuUIP_Search_NoiseRader_EventUI::Show(EnvironmentAlert kind) {
    alert = kind;
    pf::ui::Panel* panel = gameObject()->GetComponent<pf::ui::Panel>();
    // The previous alert's fade ended at alpha 0, so the panel is made opaque again before
    // anything plays.
    if (panel) panel->SetAlpha(1.0f);
    switch (kind) {
    case EnvironmentAlert::GUN_SHOT:
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_GUN);
        if (effMain) {
            // The scale is reset because a noise alert leaves this same part at 0.8.
            effMain->SetScale({1, 1, 1});
            effMain->Show("Fx_Event_Gunfire_Gun_", 0, 0, false, false, 10);
        }
        if (effCover) {
            effCover->SetScale({1, 1, 1});
            effCover->Show("Fx_Event_Gunfire_Flash_", 43, 37, false, false, 10);
        }
        if (effAdd) {
            effAdd->SetScale({1, 1, 1});
            effAdd->Show("Fx_Event_Gunfire_Bullet_", -39.3f, -3.1f, true, false, 8);
            // Sends the bullet from x -39.3, where the line above put it, to 88.1 within half a
            // second.
            effAdd->DoLocalJump({88.1f, -12.6f, 0.0f}, 4.0f, 1, 0.5f, true);
        }
        break;
    case EnvironmentAlert::NOISE:
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_LOUD);
        // Cover and add belong to the gunshot alone. They are switched off in case an earlier
        // gunshot left them active.
        if (effCover) effCover->SetActive(false);
        if (effAdd) effAdd->SetActive(false);
        if (effMain) {
            effMain->Show("Fx_Event_Pic_Noisy_", 10, 10, false, false, 8);
            effMain->SetScale({0.8f, 0.8f, 0.0f});
        }
        break;
    default:
        ZuLogger::LogError(pf::Format("[ZuUIP_Search_NoiseRader_EventUI - Show] Invalid[{0}]",
                                      static_cast<std::int32_t>(kind)));
        break;
    }
    SetActive(true);
    // The whole panel fades, not the single sprites, so all parts vanish together after the delay.
    if (panel) pf::ui::TweenAlpha::Begin(gameObject(), FADE_SECONDS, 0.0f, FADE_DELAY);
}

// --- radar ---

ZuUIP_Search_RadarUI::~ZuUIP_Search_RadarUI() {
    // The scene was handed a plain pointer to this radar, so it has to be taken back before the
    // object goes. A radar that was never initialized was not registered and skips this.
    if (registered) ZuPvEScene::RemoveReceiver(this);
}

float ZuUIP_Search_RadarUI::TrackLength() { return RadarTrackLength(); }

// Builds the tree that Initialize searches by name, so a child renamed here must be renamed there
// too. The two position children carry nothing but the strip's end points.
void ZuUIP_Search_RadarUI::BuildTemplate(pf::SceneObject& root, pf::Vector3 start, pf::Vector3 dest) {
    pf::CreateChild(root, "StartPosition")->transform()->SetLocalPosition(start);
    pf::CreateChild(root, "DestPosition")->transform()->SetLocalPosition(dest);
    pf::CreateChild(root, "Label_End")->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Texture")->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Panel_Event");
    ZuUIP_Search_UserObjectUI::BuildTemplate(*pf::CreateChild(root, "UIP_Search_Radar_User"));
    ZuUIP_Search_NoiseRader_EventUI::BuildTemplate(*pf::CreateChild(root, "UIP_Search_NoiseRader_Event"));
    root.AddComponent<ZuUIP_Search_RadarUI>();
}

void ZuUIP_Search_RadarUI::Initialize() {
    label_MaxDistance = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_End", true));
    texture_bg = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture", true));
    goRadarPanel = FindChildObject(transform(), "Panel_Event");
    if (pf::SceneObject* start = FindChildObject(transform(), "StartPosition"))
        startPos = start->transform()->LocalPosition();
    if (pf::SceneObject* dest = FindChildObject(transform(), "DestPosition"))
        destPos = dest->transform()->LocalPosition();
    // The strip's length in local units. The run's own p_MaxDistance is the track in metres, and
    // Show works out the ratio of the two.
    maxDistance = pf::Vector3::Distance(startPos, destPos);
    uiMyTeamObj = pf::Ref<ZuUIP_Search_UserObjectUI>(
        FindComponent<ZuUIP_Search_UserObjectUI>(transform(), "UIP_Search_Radar_User", true));
    if (ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get()) {
        user->SetActive(true);
        user->Initialize();
    }
    uiEvent = pf::Ref<ZuUIP_Search_NoiseRader_EventUI>(
        FindComponent<ZuUIP_Search_NoiseRader_EventUI>(transform(), "UIP_Search_NoiseRader_Event", true));
    if (ZuUIP_Search_NoiseRader_EventUI* event = uiEvent.Get()) {
        event->SetActive(false);
        event->Initialize();
    }
    // Keeps a repeated Initialize from registering twice, which would leave one entry behind after
    // the destructor's single removal.
    if (!registered) {
        ZuPvEScene::AddReceiver(this);
        registered = true;
    }
}

// Refreshes labels and background and computes the three ranges that LateUpdate and EnemyX rely
// on. Visibility is read here for the sight range, so a later change counts for detection only
// after another Show.
void ZuUIP_Search_RadarUI::Show() {
    const float track = TrackLength();
    maxDistanceText = RadarMetres(static_cast<std::int32_t>(track));
    SetLabel(label_MaxDistance.Get(), maxDistanceText);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const FieldTypeDB* areas = GameDB::fieldType();
    if (const FieldTypeData* area = run && areas ? areas->Find(run->p_SelectedFieldType) : nullptr)
        SetTexture(texture_bg.Get(), area->Background(), false);
    // A flash that did not run to its end leaves its flag set, and that enemy would then ignore
    // SetActive. The flag is cleared before the markers are used again.
    for (const auto& marker : uiObjects)
        if (auto* enemy = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(marker.Get())) enemy->ClearDetectedOutRange();
    if (ZuUIP_Search_NoiseRader_EventUI* event = uiEvent.Get()) event->SetActive(false);
    SetActive(true);
    const float visibility = run ? static_cast<float>(run->p_Visibility()) : 0.0f;
    if (track > 0.0f) {
        // With a strip of 400 units, a track of 100 and a visibility of 20, one metre is 4 units,
        // the sight reaches 400 * 20 * 0.5 / 100 = 40 units to each side, and contact happens
        // under 4 * 0.15 = 0.6 units.
        oneMeter = maxDistance * (1.0f / track);
        VISION_HALF_RANGE = maxDistance * visibility * 0.5f / track;
        OBJ_COLLISION_RANGE = maxDistance / track * 0.15f;
    } else {
        // Without a track nothing can be in contact, because the test is a strict less-than
        // against 0.
        oneMeter = VISION_HALF_RANGE = OBJ_COLLISION_RANGE = 0.0f;
    }
}

// Every enemy team of the run is set to Wait first, including those without a marker here. The
// markers stay in the list for the next Show.
void ZuUIP_Search_RadarUI::Hide() {
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
        for (const auto& enemy : run->enemies)
            if (enemy) enemy->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::Wait));
    StopAllRoutines();
    SetActive(false);
}

// Puts a position in metres on the strip by its share of the track: from x -200 to 200 with a
// track of 100, position 30 lands at -80. Without a track everything lands at the start.
float ZuUIP_Search_RadarUI::PlacedX(float position) const {
    const float track = TrackLength();
    return pf::Mathf::Lerp(startPos.x, destPos.x, track > 0.0f ? position / track : 0.0f);
}

float ZuUIP_Search_RadarUI::EnemyX(float position) const {
    // Enemies stop one metre short of the end. From -200 to 200 at 4 units a metre, position 100
    // would give 200 and is held at 196. The max keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow.
    const float high = std::max(startPos.x, destPos.x - oneMeter);
    return std::clamp(startPos.x + position * oneMeter, startPos.x, high);
}

// Needs Initialize first, for the end points and the strip length. A null team still reaches
// SetUser, which logs it and hides the marker.
void ZuUIP_Search_RadarUI::SetMyTeam(RadarTeam team) {
    p_myTeam = std::move(team);
    if (ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get()) {
        const float position = p_myTeam ? p_myTeam->p_Position : 0.0f;
        user->SetUser(p_myTeam, {PlacedX(position), startPos.y, startPos.z}, maxDistance);
    }
}

// Loads, places and lists one marker. Only a marker that was fully set up enters uiObjects, so
// LateUpdate meets no half-built ones.
template <class Marker>
void ZuUIP_Search_RadarUI::AddMarker(ZuE_RADAR_OBJECT kind, const char* templateName, const RadarTeam& team,
                                     float position) {
    if (!team) {
        ZuLogger::LogError("ZuPvETeam is null.");
        return;
    }
    // Without the event panel the markers hang directly under the radar.
    pf::Transform* parent = goRadarPanel ? goRadarPanel->transform() : transform();
    pf::Template* source = pf::Resources::Load<pf::Template>(templateName);
    pf::SceneObject* made = source ? pf::Instantiate(source, parent) : nullptr;
    Marker* marker = made ? made->GetComponent<Marker>() : nullptr;
    if (!marker) {
        ZuLogger::LogError(pf::Format("[ZuUIP_Search_RadarUI] No marker template {0}.", templateName));
        // A template lacking the expected component was still instantiated, so the object is
        // destroyed here instead of staying in the scene unlisted.
        if (made) pf::Destroy(made);
        return;
    }
    // Initialize comes first because SetObject writes to the widgets it finds.
    marker->Initialize();
    marker->SetObject(kind, team, {PlacedX(position), startPos.y, startPos.z});
    uiObjects.emplace_back(marker);
}

void ZuUIP_Search_RadarUI::AddEnemy(const RadarTeam& team, float position) {
    AddMarker<ZuUIP_Search_EnemyObjectUI>(ZuE_RADAR_OBJECT::ENEMY, ENEMY_TEMPLATE, team, position);
}

void ZuUIP_Search_RadarUI::AddAlly(const RadarTeam& team, float position) {
    AddMarker<ZuUIP_Search_AllyObjectUI>(ZuE_RADAR_OBJECT::EVENT_ALLY, ALLY_TEMPLATE, team, position);
}

// The cast limits the search to one kind of marker, so removing an enemy leaves an ally marker of
// the same team alone. Only the first match goes, and an unknown team changes nothing.
template <class Marker>
void ZuUIP_Search_RadarUI::RemoveMarker(const RadarTeam& team) {
    for (auto it = uiObjects.begin(); it != uiObjects.end(); ++it) {
        auto* marker = dynamic_cast<Marker*>(it->Get());
        if (!marker || marker->p_team() != team) continue;
        marker->StopAllRoutines();
        pf::SceneObject* object = marker->gameObject();
        // Erasing invalidates the iterator, so the loop must not go on afterwards. The scene
        // object was fetched beforehand to be destroyed once it is off the list.
        uiObjects.erase(it);
        pf::Destroy(object);
        return;
    }
}

void ZuUIP_Search_RadarUI::RemoveEnemy(const RadarTeam& team) { RemoveMarker<ZuUIP_Search_EnemyObjectUI>(team); }

void ZuUIP_Search_RadarUI::RemoveAlly(const RadarTeam& team) { RemoveMarker<ZuUIP_Search_AllyObjectUI>(team); }

// Despite the name this removes ally markers too, as both kinds share the list. The list is
// emptied before anything is destroyed, so it holds no marker on its way out. The clear is there
// because a moved-from vector has no promised content.
void ZuUIP_Search_RadarUI::RemoveAllEnemy() {
    std::vector<pf::Ref<ZuUIComponent>> markers = std::move(uiObjects);
    uiObjects.clear();
    for (const auto& marker : markers)
        if (ZuUIComponent* component = marker.Get()) {
            component->StopAllRoutines();
            pf::Destroy(component->gameObject());
        }
}

// An alert carries its kind and then the enemy team. With too few parameters, a wrong type or a
// team without a marker, nothing happens. A move message carries nothing that is read here, as the
// step count comes from the run.
void ZuUIP_Search_RadarUI::OnEvent(ZuEventMessage message) {
    using Id = ZuE_EVENT_MESSAGE_ID;
    const auto id = static_cast<Id>(message.eventId);
    if (id == Id::SEARCH_ALERT) {
        if (message.param.size() < 2) return;
        const EnvironmentAlert* kind = message.param[0].TryValue<EnvironmentAlert>();
        const RadarTeam team = message.param[1].TryObject<ZuPvETeam>();
        if (!kind || !team) return;
        for (const auto& marker : uiObjects) {
            auto* enemy = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(marker.Get());
            if (!enemy || enemy->p_team() != team) continue;
            enemy->OnDetectedOutRange();
            if (ZuUIP_Search_NoiseRader_EventUI* event = uiEvent.Get()) {
                // The effect takes the enemy's x but a fixed height, so it hangs over the marker
                // that flashes.
                event->transform()->SetLocalPosition({enemy->p_Position().x, ALERT_Y, 0.0f});
                event->Show(*kind);
            }
            ZuLogger::Debug(pf::Format("[ZuUIP_Search_RadarUI - OnEvent] EventId[{0}], EnvironmentAlert[{1}]",
                                       message.eventId, static_cast<std::int32_t>(*kind)));
            return;
        }
    } else if (id == Id::SEARCH_UPDATE_MOVE) {
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get();
        const float track = TrackLength();
        if (!run || !user || track <= 0.0f) return;
        // The walked share of the strip: 25 of 100 metres on a 400 unit strip starting at -200
        // gives -100. The marker glides there, so its drawn place lags behind the count.
        const float x = startPos.x + maxDistance * (static_cast<float>(run->p_SearchCount) / track);
        user->UpdatePosition({x, startPos.y, startPos.z});
    }
}

// A party with room gets the ally popup. A full one is told so by a toast and goes into battle
// with the ally's team. True means that one of the two was set off.
bool ZuUIP_Search_RadarUI::AllyContact(ZuUIP_Search_AllyObjectUI& ally) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // A copy, not a reference: it keeps the team alive for the callback, which may run after the
    // marker is gone.
    const RadarTeam allyTeam = ally.p_team();
    if (!run || !allyTeam) return false;
    const std::int32_t partySize = run->myTeam ? run->myTeam->p_Count() : 0;
    if (partySize < FULL_PARTY) {
        const auto first = RadarLeader(allyTeam);
        // The skin message is posted ahead of the popup's own, so the default skin is asked for
        // before the popup is.
        if (first && ZuUserConfig::Instance().p_isPVELive2D())
            ZuPvEScene::RegistEvent(
                ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_SET_DEFAULT_SKIN, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP,
                ZuE_OBJECT_ID::SKIN_CAMERA_UI,
                {pf::Box(static_cast<std::int32_t>(first->p_Class)), pf::Box(first->p_SkinCode),
                 pf::Box(!first->p_UnitData().playable), pf::Box(first->IsBoss())});
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ALLY_POPUP_OPEN, ZuE_OBJECT_ID::SEARCH_CONTROLLER,
                                ZuE_OBJECT_ID::SCENE, {pf::Box(allyTeam)});
    } else {
        run->p_IsReady2Battle = true;
        pf::Ref<ZuUIP_Search_RadarUI> self(this);
        // The battle must start even when the toast is dropped or replaced:
        // its finish runs at most once, and the toast runs a replaced one.
        auto fired = std::make_shared<bool>(false);
        auto startBattle = [self, allyTeam, fired] {
            if (*fired) return;
            *fired = true;
            ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ENTER_BATTLE, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP,
                                    ZuE_OBJECT_ID::SCENE, {pf::Box(allyTeam), pf::Box(false)});
            // The radar may be gone by the time the toast ends. The battle is posted regardless,
            // and only the marker's removal depends on self.
            if (self) self->RemoveAlly(allyTeam);
        };
        if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance())
            toast->Show(LocalizationDB::Dynamic(std::string("PVE_SIGN_IN_FULL_TM_01")), FULL_PARTY_TOAST_SECONDS,
                        startBattle);
        else
            startBattle();
    }
    // LateUpdate skips an inactive ally in contact range, so hiding it keeps the popup or battle
    // from being posted again on the next pass.
    ally.SetActive(false);
    return true;
}

// Runs after the frame's movement. Order matters: the party's position is settled first, then each
// enemy is moved, and only then are distances measured, so that both ends of a test belong to the
// same frame.
void ZuUIP_Search_RadarUI::LateUpdate() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ZuUIP_Search_UserObjectUI* user = uiMyTeamObj.Get();
    if (!run || !user || maxDistance <= 0.0f) return;
    const std::string state = run->p_CurSearchStateKey();
    // No detection runs without a state, at the end of the search or while a find is being
    // handled.
    if (state.empty() || state == "SearchingEnd" || state == "ItemFound") return;
    if (state == "EnemySpotted") {
        ZuLogger::LogWarning("Already entered battle.");
        return;
    }
    user->SetNosieEff();
    const float track = TrackLength();
    // Turns the marker's place back into metres: 100 units along a 400 unit strip with a track of
    // 100 is 25. During a glide this passes through fractions of a metre.
    if (p_myTeam)
        p_myTeam->SetPosition(pf::Vector3::Distance(startPos, user->p_Position()) / maxDistance * track);

    // A marker may be removed by what the pass posts; walk a copy.
    const std::vector<pf::Ref<ZuUIComponent>> markers = uiObjects;
    for (const auto& ref : markers) {
        ZuUIComponent* marker = ref.Get();
        // A reference whose marker is gone yields null, both casts then fail, and the entry is
        // passed over.
        if (auto* enemy = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(marker)) {
            const RadarTeam& team = enemy->p_team();
            if (!team) continue;
            // Comes before UpdatePosition, which only logs an error for a team without a
            // controller.
            if (!team->p_AIConteoller) team->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::WaitForMove));
            enemy->UpdatePosition({EnemyX(team->p_Position), startPos.y, startPos.z});
            const float d = pf::Vector3::Distance(user->p_Position(), enemy->p_Position());
            // Distances are in strip units, like the ranges from Show. With ranges of 0.6 and 40,
            // an enemy at 0.5 starts the battle, one at exactly 40 is shown and one at 41 is
            // hidden unless it is flashing.
            if (d < OBJ_COLLISION_RANGE) {
                // An enemy that reaches the party outside a step attacks first.
                const bool isEnemyAttack = state != "Searching";
                ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ENTER_BATTLE, ZuE_OBJECT_ID::SEARCH_CONTROLLER,
                                        ZuE_OBJECT_ID::SCENE, {pf::Box(team), pf::Box(isEnemyAttack)});
            } else if (d <= VISION_HALF_RANGE) {
                enemy->OnDetectedInRange();
            } else {
                enemy->SetActive(false);
            }
        } else if (auto* ally = dynamic_cast<ZuUIP_Search_AllyObjectUI*>(marker)) {
            const float d = pf::Vector3::Distance(user->p_Position(), ally->p_Position());
            if (d < OBJ_COLLISION_RANGE) {
                // An ally already met stays hidden in contact range until it
                // is removed; the markers after it are still tested.
                if (!ally->activeSelf()) continue;
                AllyContact(*ally);
            } else if (d <= VISION_HALF_RANGE) {
                ally->OnDetectedInRange();
            } else {
                // Leaving sight hides the ally again. Coming back into sight reactivates it, after
                // which contact can set off AllyContact once more.
                ally->SetActive(false);
            }
        }
    }
}

} // namespace Duskwarden::PvE
