/*
 * Builds an island minimap from named scene objects and keeps each area's zone in step with the
 * spectator model. BuildTemplate lays out the tree, and the _OnCreate chain started by Init finds
 * the parts again by those same names. UpdateStatus sorts players and area records by zone and
 * hands them to SpectateMapZone, which passes them on to PlayerMapMark and MiniMapIconZone. Zones
 * whose share of the model is unchanged are skipped, unless the shared counter
 * SpectatorMinimapDraws::drawnOver has moved since the last refresh. Reveals and death blinks run
 * on timers in the parts' own Update methods, apart from the refresh.
 */
#include "features/spectator/views/Spectator_Minimap.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/app/ZuObjectFinder.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/AllMapInformation.h"
#include "features/spectator/model/AllPlayerInformation.h"
#include "features/spectator/model/MapFieldObject.h"
#include "features/spectator/model/MapFieldSound.h"
#include "features/spectator/model/MapFieldStatusEffect.h"
#include "features/spectator/model/MapInformation.h"
#include "features/spectator/model/MobFieldObject.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/PlayerDeadEffect.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::FieldSoundType;

namespace {

// A null root, a path that does not exist or an object without the component all give an empty
// Ref. Callers therefore test Get() at each use instead of checking while wiring up.
template <class T>
pf::Ref<T> MinimapPart(pf::SceneObject* root, std::string_view path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return pf::Ref<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

pf::SceneObject* MinimapChild(pf::SceneObject& parent, std::string name) {
    return pf::CreateChild(parent, std::move(name), pf::TemplateRoot::UI);
}

// Switches the part's whole scene object, children included; an empty Ref is ignored.
template <class T>
void MinimapShow(const pf::Ref<T>& part, bool shown) {
    if (T* live = part.Get()) live->gameObject()->SetActive(shown);
}

// True only when the object and all its parents are active, so a frame that is on inside a closed
// view counts as not shown.
template <class T>
bool MinimapShownInScene(const pf::Ref<T>& part) {
    const T* live = part.Get();
    return live && live->gameObject()->ActiveInHierarchy();
}

// The rewind makes a repeated reveal start from the first frame of the fade, even when the earlier
// one is still running.
void MinimapRevealTween(pf::ui::TweenAlpha* tween) {
    if (!tween) return;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

// The mark's frames for a list of players: several show the count, one the
// face; none hides both.
void MinimapFrames(const SpectatorPlayerList* players, const pf::Ref<pf::ui::Sprite>& single,
                   const pf::Ref<pf::ui::TextureWidget>& face, const pf::Ref<pf::ui::Sprite>& several,
                   const pf::Ref<pf::ui::Label>& count) {
    // A null list counts as 0 players, the same as an empty one.
    const std::size_t n = players ? players->size() : 0;
    MinimapShow(several, n > 1);
    MinimapShow(single, n == 1);
    if (n > 1) {
        if (pf::ui::Label* label = count.Get()) label->SetText(std::to_string(n));
    } else if (n == 1) {
        // The single entry is dereferenced unchecked, so the lists must hold no null pointers;
        // SpectateMapZone::UpdatePlayer drops them beforehand.
        if (pf::ui::TextureWidget* image = face.Get())
            image->SetMainTexture(CharacterDB::GetEventStatTexture((*players)[0]->skinType));
    }
}

// Codes 1 to 23 in ascending order. Each one becomes both the name of a zone object and the option
// number that the zone later reads back as its field type.
const std::vector<std::int32_t> kMinimapAreaCodes = [] {
    std::vector<std::int32_t> codes;
    for (std::int32_t code = 1; code <= 23; ++code) codes.push_back(code);
    return codes;
}();

} // namespace

// --- PlayerMapMark ---

void PlayerMapMark::BuildParts(pf::SceneObject& mark) {
    // The child names here are the paths that _OnCreate looks up. Renaming one on this side alone
    // gives no error, just an empty Ref and a part that no longer draws.
    pf::SceneObject* one = MinimapChild(mark, "OnePlayer");
    one->AddComponent<pf::ui::Sprite>();
    MinimapChild(*one, "Texture")->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* deathAnimation = MinimapChild(*one, "Situation_Dead");
    deathAnimation->AddComponent<PlayerDeadEffect>();
    deathAnimation->SetActive(false);
    pf::SceneObject* several = MinimapChild(mark, "Players");
    several->AddComponent<pf::ui::Sprite>();
    MinimapChild(*several, "PlayersLabel")->AddComponent<pf::ui::Label>();
    pf::SceneObject* corpseLayer = MinimapChild(mark, "Corpse");
    // The corpse layer is hidden by a panel alpha of 0 while its object stays active, so
    // SetDeadPlayer can keep the dead frames current before any reveal.
    corpseLayer->AddComponent<pf::ui::Panel>()->SetAlpha(0);
    pf::SceneObject* alpha = MinimapChild(*corpseLayer, "corpseAlpha");
    alpha->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    pf::SceneObject* dead = MinimapChild(*alpha, "DeadPlayer");
    dead->AddComponent<pf::ui::Sprite>();
    MinimapChild(*dead, "Texture")->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* deads = MinimapChild(*alpha, "DeadPlayers");
    deads->AddComponent<pf::ui::Sprite>();
    MinimapChild(*deads, "Label")->AddComponent<pf::ui::Label>();
}

// Called by SpectateMapZone::_OnCreate once it has found this mark. It must run before the
// setters, which would otherwise work on empty Refs.
void PlayerMapMark::_OnCreate() {
    pf::SceneObject* go = gameObject();
    player_frame = MinimapPart<pf::ui::Sprite>(go, "OnePlayer");
    player_image = MinimapPart<pf::ui::TextureWidget>(go, "OnePlayer/Texture");
    players_frame = MinimapPart<pf::ui::Sprite>(go, "Players");
    players_label = MinimapPart<pf::ui::Label>(go, "Players/PlayersLabel");
    corpse = MinimapPart<pf::ui::Panel>(go, "Corpse");
    tween = MinimapPart<pf::ui::TweenAlpha>(go, "Corpse/corpseAlpha");
    deadplayer_frame = MinimapPart<pf::ui::Sprite>(go, "Corpse/corpseAlpha/DeadPlayer");
    deadplayer_image = MinimapPart<pf::ui::TextureWidget>(go, "Corpse/corpseAlpha/DeadPlayer/Texture");
    deadplayers_frame = MinimapPart<pf::ui::Sprite>(go, "Corpse/corpseAlpha/DeadPlayers");
    deadplayers_label = MinimapPart<pf::ui::Label>(go, "Corpse/corpseAlpha/DeadPlayers/Label");
    deadEffect = MinimapPart<PlayerDeadEffect>(go, "OnePlayer/Situation_Dead");

    MinimapShow(player_frame, false);
    MinimapShow(players_frame, false);
    // The frames were just hidden by hand, so the remembered state no longer describes them. An
    // empty optional equals no Shown value, which makes the next SetMark and SetDeadPlayer draw.
    livingShown_.reset();
    deadShown_.reset();
    ++SpectatorMinimapDraws::drawnOver;
    // The dead face gets a material of its own with the gray shader; if the shader is not found,
    // it keeps the material it has.
    if (pf::ui::TextureWidget* face = deadplayer_image.Get())
        if (pf::Shader* gray = pf::Shader::Find("Unlit/Transparent Colored (Gray)"))
            face->SetMaterial(pf::Material::Create(gray));
    // The casts give the list one common element type, which the loop needs because the parts are
    // sprites and a texture widget.
    for (pf::ui::Widget* widget :
         {static_cast<pf::ui::Widget*>(deadplayer_frame.Get()), static_cast<pf::ui::Widget*>(deadplayer_image.Get()),
          static_cast<pf::ui::Widget*>(deadplayers_frame.Get())})
        if (widget) widget->SetGray(true);
    if (PlayerDeadEffect* effect = deadEffect.Get()) effect->SetMark(this);
    if (pf::ui::TweenAlpha* corpseTween = tween.Get()) corpseTween->duration = TWEEN_TIME;
}

// Several players show their count and one shows the face of the skin, so
// these two say all the frames show.
PlayerMapMark::Shown PlayerMapMark::ShownOf(const SpectatorPlayerList* players) {
    // The skin is recorded only for a lone player: one player with skin 7 gives {1, 7}, while
    // three players give {3, 0} whatever their skins. A change of skin within a group therefore
    // causes no redraw, as the group shows only its count.
    const std::size_t n = players ? players->size() : 0;
    return {n, n == 1 ? (*players)[0]->skinType : 0};
}

// Draws the living frames only when the count or the lone skin differs from what they show. During
// a death effect livingShown_ is empty, so the next call redraws even for the same players.
void PlayerMapMark::SetMark(const SpectatorPlayerList* players) {
    const Shown now = ShownOf(players);
    // Kept apart from livingShown_, which a death clears: EndEffect still needs the count and skin
    // to bring back a lone survivor.
    livingCount_ = now.count;
    livingSkin_ = now.skin;
    if (livingShown_ == now) return;
    MinimapFrames(players, player_frame, player_image, players_frame, players_label);
    livingShown_ = now;
    ++SpectatorMinimapDraws::drawnOver;
}

void PlayerMapMark::SetDeadPlayer(const SpectatorPlayerList* players) {
    if (!players) {
        MinimapShow(deadplayer_frame, false);
        existDeadCharacter = false;
        deadShown_.reset();
        return;
    }
    existDeadCharacter = true;
    const Shown now = ShownOf(players);
    if (deadShown_ == now) return;
    MinimapFrames(players, deadplayer_frame, deadplayer_image, deadplayers_frame, deadplayers_label);
    deadShown_ = now;
    ++SpectatorMinimapDraws::drawnOver;
}

// Reveals or hides the corpse layer without touching the frames inside it. Another reveal while
// one is running rewinds the fade and sets the timer back to the full 3 s * 3 = 9 s.
void PlayerMapMark::ShowDeadPlayers(bool active) {
    if (pf::ui::Panel* layer = corpse.Get()) layer->SetAlpha(active ? 1.f : 0.f);
    if (pf::ui::TweenAlpha* corpseTween = tween.Get()) {
        corpseTween->SetEnabled(active);
        if (active) corpseTween->ResetToBeginning();
    }
    if (active) _playerTwTime = kRevealSeconds;
}

// Puts a dead player's face into the frame that otherwise shows the lone living player. Clearing
// livingShown_ and raising the draw counter make the next UpdateStatus visit the zone and SetMark
// draw it afresh.
void PlayerMapMark::ShowFace(std::int32_t skinType) {
    livingShown_.reset();
    ++SpectatorMinimapDraws::drawnOver;
    MinimapShow(player_frame, true);
    if (pf::ui::TextureWidget* face = player_image.Get())
        face->SetMainTexture(CharacterDB::GetEventStatTexture(skinType));
    if (PlayerDeadEffect* effect = deadEffect.Get()) effect->Show(true);
}

void PlayerMapMark::StartDeadEffect(std::int32_t skinType) {
    existDeadCharacter = true;
    // This test has to come before ShowFace, which activates the frame and would make it true for
    // the first death as well. Only a death that lands on a frame already in view gets a blink, so
    // that it stands out from the face shown before.
    if (MinimapShownInScene(player_frame)) blinks_.push_back({skinType, 0, false});
    ShowFace(skinType);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_DEAD);
}

// Takes the dead face away again. It does nothing without a recorded death or while the mark is
// inactive in the scene.
void PlayerMapMark::EndEffect() {
    if (!existDeadCharacter || !gameObject()->ActiveInHierarchy()) return;
    // The frame is about to change outside SetMark, so the remembered state is dropped and the
    // next refresh draws the living players again.
    livingShown_.reset();
    ++SpectatorMinimapDraws::drawnOver;
    MinimapShow(player_frame, false);
    // The death played over the frame of the one survivor left in the area:
    // the survivor's mark comes back rather than vanishing until the next update.
    if (livingCount_ == 1) {
        MinimapShow(player_frame, true);
        if (pf::ui::TextureWidget* face = player_image.Get())
            face->SetMainTexture(CharacterDB::GetEventStatTexture(livingSkin_));
    }
}

// A reveal timer that lands on 0 exactly ends too: waiting for "below 0"
// would leave that reveal shown for good, its timer no longer counting.
void PlayerMapMark::Update() {
    const float dt = pf::Time::DeltaTime();
    // A timer at 0 or below means no reveal is running, so an idle mark does not hide its layer
    // again each frame.
    if (_playerTwTime > 0) {
        _playerTwTime -= dt;
        if (_playerTwTime <= 0) ShowDeadPlayers(false);
    }
    // Each blink has two waits of 0.1 s: after the first the death effect is hidden, after the
    // second the face and effect are shown again and the entry is removed. With frames of 0.05 s
    // that is two frames until the hide and two more until the face returns.
    for (std::size_t i = 0; i < blinks_.size();) {
        Blink& blink = blinks_[i];
        blink.waited += dt;
        // The small tolerance lets a sum of frame times that rounding leaves just under 0.1 count
        // as a full wait, instead of costing one more frame.
        if (blink.waited + 1e-6f < waitForSeconds) {
            ++i;
            continue;
        }
        // Time beyond the wait is dropped, not carried over, so the second wait also lasts its
        // full length after a slow frame.
        blink.waited = 0;
        if (!blink.hidden) {
            blink.hidden = true;
            if (PlayerDeadEffect* effect = deadEffect.Get()) effect->Show(false);
            ++i;
            continue;
        }
        // The skin is copied first because erase invalidates the blink reference. The index then
        // stays put, as the next entry has moved into this slot.
        const std::int32_t skin = blink.skinType;
        blinks_.erase(blinks_.begin() + static_cast<std::ptrdiff_t>(i));
        ShowFace(skin);
    }
}

// --- MiniMapIconZone ---

void MiniMapIconZone::BuildParts(pf::SceneObject& icons) {
    // These names must match the paths in _OnCreate. Both fades start disabled and are switched on
    // by ShowMonster and ShowTrap.
    pf::SceneObject* trap = MinimapChild(icons, "Trap");
    trap->AddComponent<pf::ui::Sprite>();
    trap->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    MinimapChild(*trap, "TrapIcon")->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* monster = MinimapChild(icons, "Monster");
    monster->AddComponent<pf::ui::Sprite>();
    monster->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    monster->AddComponent<MobFieldObject>();
    MinimapChild(icons, "Fx")->AddComponent<MapFieldSound>();
    MinimapChild(icons, "FieldStatusEffect")->AddComponent<MapFieldStatusEffect>();
}

void MiniMapIconZone::_OnCreate() {
    pf::SceneObject* go = gameObject();
    trapTween = MinimapPart<pf::ui::TweenAlpha>(go, "Trap");
    monTween = MinimapPart<pf::ui::TweenAlpha>(go, "Monster");
    trapFrame = MinimapPart<pf::ui::Sprite>(go, "Trap");
    trapTexture = MinimapPart<pf::ui::TextureWidget>(go, "Trap/TrapIcon");
    mobIconZone = MinimapPart<MobFieldObject>(go, "Monster");
    mobWidget = MinimapPart<pf::ui::Widget>(go, "Monster");
    fieldSound = MinimapPart<MapFieldSound>(go, "Fx");
    fieldStatusIcon = MinimapPart<MapFieldStatusEffect>(go, "FieldStatusEffect");

    if (MapFieldSound* sound = fieldSound.Get()) sound->_OnCreate();
    if (pf::ui::Widget* widget = mobWidget.Get()) widget->SetAlpha(0);
    if (pf::ui::TextureWidget* texture = trapTexture.Get()) texture->SetMainTexture(nullptr);
    // Empty optionals differ from every list and item code, 0 and the empty list included, so the
    // first refresh sets every icon.
    monstersShown_.reset();
    trapShown_.reset();
    ++SpectatorMinimapDraws::drawnOver;
    for (const auto* t : {&trapTween, &monTween})
        if (pf::ui::TweenAlpha* live = t->Get()) live->duration = TWEEN_TIME;
    MinimapShow(monTween, false);
}

void MiniMapIconZone::Reset() {
    if (MapFieldSound* sound = fieldSound.Get()) sound->Reset();
}

// Passes the list on only when it differs from the last one. The comparison covers order and
// duplicates, so {1, 2} and {2, 1} count as different.
void MiniMapIconZone::UpdateMonster(const std::vector<std::int32_t>* classes) {
    // No list and an empty one both hide every icon.
    static const std::vector<std::int32_t> kNone;
    const std::vector<std::int32_t>& now = classes ? *classes : kNone;
    if (monstersShown_ != now) {
        if (MobFieldObject* mobs = mobIconZone.Get()) mobs->UpdateMonster(classes);
        monstersShown_ = now;
        ++SpectatorMinimapDraws::drawnOver;
    }
    // Runs even when the list is unchanged, because this is where the fade of a mark hidden by
    // ShowMonster(false) gets turned off. ActiveSelf looks at the mark's own switch, so closing
    // the whole view does not stop a running reveal.
    if (pf::ui::TweenAlpha* mark = monTween.Get(); mark && !mark->gameObject()->ActiveSelf()) mark->SetEnabled(false);
}

// Item code 0 means no trap: the texture is cleared and the mark hidden.
void MiniMapIconZone::SetTrap(std::int32_t itemCode) {
    isExistTrap = itemCode != 0;
    // The mark is shown exactly while isShowingTrap and isExistTrap hold
    // (ShowTrap keeps it so); the same trap again changes nothing.
    if (trapShown_ == itemCode) return;
    trapShown_ = itemCode;
    ++SpectatorMinimapDraws::drawnOver;
    pf::ui::TextureWidget* texture = trapTexture.Get();
    if (isExistTrap) {
        const ItemDB* items = GameDB::item();
        const ItemData* item = nullptr;
        // An unknown code, or no item table, leaves item null. The mark then has no icon texture
        // but still follows isShowingTrap.
        if (items) items->TryFind(itemCode, item);
        if (texture) texture->SetMainTexture(item ? item->GetIconTexture() : nullptr);
        MinimapShow(trapTween, isShowingTrap);
    } else {
        if (texture) texture->SetMainTexture(nullptr);
        MinimapShow(trapTween, false);
    }
}

// Hiding leaves the fade enabled and raises the draw counter instead. That stops UpdateStatus from
// skipping the zone, so its next pass reaches UpdateMonster, which disables the fade.
void MiniMapIconZone::ShowMonster(bool active) {
    MinimapShow(monTween, active);
    if (!active) {
        // The next refresh turns the hidden mark's tween off.
        ++SpectatorMinimapDraws::drawnOver;
        return;
    }
    MinimapRevealTween(monTween.Get());
    // Starts the countdown that Update runs down; at 3 s * 3 = 9 s it calls ShowMonster(false).
    // Pressing again meanwhile begins a new 9 s.
    _monTwTime = kRevealSeconds;
}

// The request is remembered even when the zone has no trap, since SetTrap reads isShowingTrap to
// decide whether a changed trap's mark is visible. Fade and timer start only if there is a trap to
// show.
void MiniMapIconZone::ShowTrap(bool active) {
    isShowingTrap = active;
    const bool shown = active && isExistTrap;
    MinimapShow(trapTween, shown);
    if (!shown) return;
    MinimapRevealTween(trapTween.Get());
    _trapTwTime = kRevealSeconds;
}

void MiniMapIconZone::ShowFieldSound(FieldSoundType kind) {
    if (MapFieldSound* sound = fieldSound.Get()) sound->Play(kind);
}

// The callback is handed over to the effect part; when that part is missing it is dropped without
// being called.
void MiniMapIconZone::SetFieldStatusEffect(std::int32_t skillId, float seconds, std::function<void()> onEnd) {
    if (MapFieldStatusEffect* effects = fieldStatusIcon.Get()) effects->AddIcon(skillId, seconds, std::move(onEnd));
}

void MiniMapIconZone::Update() {
    const float dt = pf::Time::DeltaTime();
    // The two reveals count down separately, so showing traps neither extends nor cuts short a
    // reveal of the animals.
    if (_monTwTime > 0) {
        _monTwTime -= dt;
        if (_monTwTime <= 0) ShowMonster(false);
    }
    if (_trapTwTime > 0) {
        _trapTwTime -= dt;
        if (_trapTwTime <= 0) ShowTrap(false);
    }
}

// --- SpectateMapZone ---

void SpectateMapZone::BuildParts(pf::SceneObject& zone, std::int32_t code) {
    PlayerMapMark::BuildParts(*MinimapChild(zone, "PlayerMark")->AddComponent<PlayerMapMark>()->gameObject());
    pf::SceneObject* area = MinimapChild(zone, "Zone");
    MapFieldObject::BuildParts(*area);
    area->AddComponent<MapFieldObject>();
    // The area code travels through the button property: _OnCreate reads it back as fieldType, and
    // the minimap finds zones by that value.
    area->AddComponent<ButtonProperty>()->optionNumber = code;
    MiniMapIconZone::BuildParts(*MinimapChild(zone, "MapIcons")->AddComponent<MiniMapIconZone>()->gameObject());
    zone.AddComponent<SpectateMapZone>();
}

// Finds the three parts before calling their _OnCreate, since each of them resolves its own
// children in turn. The field type is set here too, so it is 0 until this has run.
void SpectateMapZone::_OnCreate() {
    pf::SceneObject* go = gameObject();
    playerIcon = MinimapPart<PlayerMapMark>(go, "PlayerMark");
    mapFieldObject = MinimapPart<MapFieldObject>(go, "Zone");
    mapIconZone = MinimapPart<MiniMapIconZone>(go, "MapIcons");
    if (ButtonProperty* property = MinimapPart<ButtonProperty>(go, "Zone").Get()) fieldType = property->optionNumber;
    button = MinimapPart<OvikTweenButton>(go, "Zone");
    if (OvikTweenButton* zoneButton = button.Get())
        zoneButton->SetClickCallback(pf::ui::EventDelegate([this] { OnClick(); }));
    if (PlayerMapMark* marks = playerIcon.Get()) marks->_OnCreate();
    if (MiniMapIconZone* icons = mapIconZone.Get()) icons->_OnCreate();
    if (MapFieldObject* area = mapFieldObject.Get()) area->_OnCreate();
}

void SpectateMapZone::Reset() {
    if (MiniMapIconZone* icons = mapIconZone.Get()) icons->Reset();
}

void SpectateMapZone::UpdateMapField(const MapInformation& information) {
    if (MapFieldObject* area = mapFieldObject.Get()) area->SetupMapStatus(information.fieldStatus);
    if (MiniMapIconZone* icons = mapIconZone.Get()) icons->UpdateMonster(&information.monsters);
}

// Splits one list into living and dead, keeping the order of the input and dropping null entries,
// which the marks could not handle.
void SpectateMapZone::UpdatePlayer(const SpectatorPlayerList& players) {
    living_.clear();
    dead_.clear();
    for (SpectatorPlayerInformation* player : players) {
        if (!player) continue;
        (player->isDead ? dead_ : living_).push_back(player);
    }
    // Holds user numbers instead of pointers, because OnClick reads them at some later time, when
    // the player objects of this refresh may have changed.
    cachePlayers.clear();
    for (const SpectatorPlayerInformation* player : living_) cachePlayers.push_back(player->userNum);
    if (PlayerMapMark* marks = playerIcon.Get()) {
        marks->SetMark(&living_);
        marks->SetDeadPlayer(&dead_);
    }
}

void SpectateMapZone::UpdateTrap(std::int32_t itemCode) {
    if (MiniMapIconZone* icons = mapIconZone.Get()) icons->SetTrap(itemCode);
}
void SpectateMapZone::ShowDeadPlayer(bool active) {
    if (PlayerMapMark* marks = playerIcon.Get()) marks->ShowDeadPlayers(active);
}
void SpectateMapZone::ShowTrap(bool active) {
    if (MiniMapIconZone* icons = mapIconZone.Get()) icons->ShowTrap(active);
}
void SpectateMapZone::ShowMonster(bool active) {
    if (MiniMapIconZone* icons = mapIconZone.Get()) icons->ShowMonster(active);
}
void SpectateMapZone::PlayFieldSound(FieldSoundType kind) {
    if (MiniMapIconZone* icons = mapIconZone.Get()) icons->ShowFieldSound(kind);
}
void SpectateMapZone::StartDeadEffect(std::int32_t skinType) {
    if (PlayerMapMark* marks = playerIcon.Get()) marks->StartDeadEffect(skinType);
}

// The colour change on the area starts only for a positive duration and a skill the table knows,
// while the icon request is passed on in either case.
void SpectateMapZone::PlayFieldStatusEffect(std::int32_t skillId, float seconds) {
    const SkillDB* skills = GameDB::skill();
    MapFieldObject* area = mapFieldObject.Get();
    if (seconds > 0 && skills && skills->Find(skillId) && area) area->EnableColorTween(true);
    // The callback runs later, so it carries a Ref and asks for the area again at that point,
    // instead of holding a raw pointer to it.
    pf::Ref<MapFieldObject> target(area);
    if (MiniMapIconZone* icons = mapIconZone.Get())
        icons->SetFieldStatusEffect(skillId, seconds, [target] {
            if (MapFieldObject* live = target.Get()) live->EnableColorTween(false);
        });
}

// Reacts only while the common bar is in its DEFAULT state and the last refresh found someone
// alive here. It then picks one of the living at random.
void SpectateMapZone::OnClick() {
    SpectateCommonUI* bar = SpectateCommonUI::inst();
    if (!bar || bar->State() != SpectateCommonUI::CurrentPanelState::DEFAULT) return;
    if (cachePlayers.empty()) return;
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    const int index = pf::EngineRandom::Range(0, static_cast<int>(cachePlayers.size()));
    // The target is changed before the bar is toggled, so the new player is already chosen when
    // the panel switches.
    spectator->context().ChangeTarget(cachePlayers[static_cast<std::size_t>(index)], false);
    bar->OnClickToggle();
}

// --- Spectator_Minimap ---

const std::vector<std::int32_t>& Spectator_Minimap::AreaCodes() { return kMinimapAreaCodes; }

void Spectator_Minimap::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* island = MinimapChild(root, "Map_Tarsel");
    for (const std::int32_t code : AreaCodes())
        SpectateMapZone::BuildParts(*MinimapChild(*island, std::to_string(code)), code);
    root.AddComponent<Spectator_Minimap>();
}

// The order matters: _OnCreate gives each zone its field type, IndexZones sorts by it, and
// UpdateStatus relies on that index. Calling Init again collects the zones anew.
void Spectator_Minimap::Init() {
    tarsel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Map_Tarsel"));
    tarselMaps.clear();
    if (pf::SceneObject* island = tarsel.Get())
        for (SpectateMapZone* zone : island->GetComponentsInChildren<SpectateMapZone>(true))
            tarselMaps.emplace_back(zone);
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get()) live->_OnCreate();
    IndexZones();
    UpdateStatus();
}

// Sorts the live zones by area code, so that UpdateStatus needs no search through all zones for
// each player. Clearing drawnFrom_ marks every zone as undrawn and forces a complete redraw.
void Spectator_Minimap::IndexZones() {
    indexedZones_ = tarselMaps.size();
    drawnFrom_.clear();
    zonesByCode_.clear();
    for (std::size_t i = 0; i < tarselMaps.size(); ++i)
        if (const SpectateMapZone* live = tarselMaps[i].Get()) zonesByCode_.emplace_back(live->FieldType(), i);
    // The stable sort keeps zones that share a code in their tarselMaps order.
    std::stable_sort(zonesByCode_.begin(), zonesByCode_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Reaches only the field sounds by way of the icon zones; marks, icons and reveal timers stay as
// they are.
void Spectator_Minimap::Reset() {
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get()) live->Reset();
}

SpectateMapZone* Spectator_Minimap::Zone(std::int32_t fieldType) const {
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get(); live && live->FieldType() == fieldType) return live;
    return nullptr;
}

// Reads the model once for all zones, then redraws only the zones that need it. Without a
// spectator everything stays as last drawn.
void Spectator_Minimap::UpdateStatus() {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    SpectatorContext& context = spectator->context();
    const std::size_t count = tarselMaps.size();
    // The index holds positions in tarselMaps, so a changed number of zones makes it stale.
    if (indexedZones_ != count) IndexZones();
    // These lists point into the model and serve this pass only. Clearing the inner lists instead
    // of rebuilding them lets their storage be reused by the next refresh.
    zonePlayers_.resize(count);
    for (SpectatorPlayerList& players : zonePlayers_) players.clear();
    zoneAreas_.assign(count, nullptr);
    // Only the code is compared, so the 0 in the search pair has no effect. A code without a zone
    // yields an empty range, and players there appear on no zone.
    const auto zonesOf = [this](std::int32_t code) {
        return std::equal_range(zonesByCode_.begin(), zonesByCode_.end(), std::pair<std::int32_t, std::size_t>{code, 0},
                                [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    for (SpectatorPlayerInformation* player : context.AllPlayer().playerList()) {
        if (!player) continue;
        const auto [first, last] = zonesOf(player->currentFieldType);
        for (auto zone = first; zone != last; ++zone) zonePlayers_[zone->second].push_back(player);
    }
    // Both in area-code order: one walk pairs each area with its zones.
    auto zone = zonesByCode_.begin();
    for (const auto& [code, area] : context.MapInformation().mapIconList) {
        while (zone != zonesByCode_.end() && zone->first < code) ++zone;
        // The inner loop works on a copy of the position, so every zone of the same code gets the
        // record. With zones 1, 2, 3 and a record for area 2 alone, the walk skips zone 1, fills
        // zone 2 and leaves zone 3 null.
        for (auto same = zone; same != zonesByCode_.end() && same->first == code; ++same)
            zoneAreas_[same->second] = &area;
    }
    // Taken before the loop, because the redraws below raise the counter themselves and would
    // otherwise drag the remaining zones along.
    const bool drawnOver = drawnOverAt_ != SpectatorMinimapDraws::drawnOver;
    drawnFrom_.resize(count);
    bool anyTrap = false, anyMonster = false;
    for (std::size_t i = 0; i < count; ++i) {
        ZoneModel& drawn = drawnFrom_[i];
        const SpectatorPlayerList& players = zonePlayers_[i];
        const MapInformation* information = zoneAreas_[i];
        // Compares with copied values, not pointers: a player object that merely flips isDead
        // keeps its address, and the change would go unseen. The order of the players counts as
        // well.
        const bool samePlayers =
            drawn.drawn && std::equal(drawn.players.begin(), drawn.players.end(), players.begin(), players.end(),
                                      [](const ZoneModel::Player& seen, const SpectatorPlayerInformation* player) {
                                          return seen == ZoneModel::Player{player->userNum, player->skinType,
                                                                           player->isDead};
                                      });
        const bool sameArea = drawn.drawn && drawn.hasArea == (information != nullptr) &&
                              (!information || (drawn.status == static_cast<std::int32_t>(information->fieldStatus) &&
                                                drawn.monsters == information->monsters &&
                                                drawn.traps == information->traps));
        // An unchanged area reuses the trap found earlier and saves the search through its traps;
        // a zone without an area record has trap 0.
        const std::int32_t trap = sameArea ? drawn.trap : information ? information->GetHighGradeTrap() : 0;
        anyTrap = anyTrap || trap != 0;
        anyMonster = anyMonster || (information && !information->monsters.empty());
        // The skip comes after anyTrap and anyMonster are updated, so untouched zones still count
        // towards them.
        if (samePlayers && sameArea && !drawnOver) continue;
        SpectateMapZone* live = tarselMaps[i].Get();
        if (!live) continue;
        live->UpdatePlayer(players);
        if (information) live->UpdateMapField(*information);
        live->UpdateTrap(trap);
        // Recorded only after the zone has really been drawn; one whose Ref is empty stays undrawn
        // and is tried again on the next refresh.
        drawn.drawn = true;
        drawn.players.clear();
        for (const SpectatorPlayerInformation* player : players)
            drawn.players.push_back({player->userNum, player->skinType, player->isDead});
        drawn.hasArea = information != nullptr;
        if (information) {
            drawn.status = static_cast<std::int32_t>(information->fieldStatus);
            drawn.monsters = information->monsters;
            drawn.traps = information->traps;
        }
        drawn.trap = trap;
    }
    // Set after the loop, so that this pass's own draws do not trigger the next one. Anything
    // drawn from here on, such as ShowMonster(false) below, does make the next refresh visit all
    // zones.
    drawnOverAt_ = SpectatorMinimapDraws::drawnOver;
    // Once the last trap is gone the flag falls back and any running reveal ends early, so the
    // next press on the trap button gives the message. The animals below work the same way.
    if (!anyTrap && isShowTrap) {
        isShowTrap = false;
        for (const auto& zone : tarselMaps)
            if (SpectateMapZone* live = zone.Get()) live->ShowTrap(false);
    }
    if (!anyMonster && isShowMob) {
        isShowMob = false;
        for (const auto& zone : tarselMaps)
            if (SpectateMapZone* live = zone.Get()) live->ShowMonster(false);
    }
}

// Plays the death only while the minimap is active in the scene; otherwise neither effect nor
// sound starts. The zone is chosen by the player's current area, and an unknown player or area is
// ignored.
void Spectator_Minimap::PlayerIsDead(std::int64_t userNum) {
    if (!gameObject()->ActiveInHierarchy()) return;
    Spectator* spectator = Spectator::inst();
    const SpectatorPlayerInformation* player = spectator ? spectator->context().AllPlayer().GetPlayer(userNum)
                                                         : nullptr;
    if (!player) return;
    if (SpectateMapZone* zone = Zone(player->currentFieldType)) zone->StartDeadEffect(player->skinType);
}

void Spectator_Minimap::PlayFieldStatusEffect(std::int32_t fieldType, std::int32_t skillId, float seconds) {
    if (SpectateMapZone* zone = Zone(fieldType)) zone->PlayFieldStatusEffect(skillId, seconds);
}

void Spectator_Minimap::PlayFieldSound(std::int32_t fieldType, FieldSoundType sound) {
    if (SpectateMapZone* zone = Zone(fieldType)) zone->PlayFieldSound(sound);
}

namespace {

// Only a real press brings up the message box; calls with click false stay silent.
void MinimapMessage(bool click, const char* key) {
    if (!click) return;
    if (SpectateCommonUI* bar = SpectateCommonUI::inst()) bar->ShowMessageBox(LocalizationDB::Dynamic(key));
}

} // namespace

// The flag flips on each press while traps exist, yet every zone is told true both times, so each
// press restarts the reveal. Hiding is left to the zone timers and to UpdateStatus.
void Spectator_Minimap::ShowTrap(bool click) {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return MinimapMessage(click, "SB_OM_006");
    bool any = false;
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get())
            any = any || spectator->context().MapInformation().FindTrap(live->FieldType()) != 0;
    // With no trap on the map, the message appears only when the flag is already off. If it is
    // still on, this call turns it off and goes on without a message.
    if (!any && !isShowTrap) return MinimapMessage(click, "SB_OM_006");
    isShowTrap = any ? !isShowTrap : false;
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get()) live->ShowTrap(true);
}

// Follows the same flag rule as ShowTrap, with the animals of each zone's area as the test.
void Spectator_Minimap::ShowMonster(bool click) {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return MinimapMessage(click, "SB_OM_008");
    bool any = false;
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get())
            any = any || spectator->context().MapInformation().ExistMonster(live->FieldType());
    if (!any && !isShowMob) return MinimapMessage(click, "SB_OM_008");
    isShowMob = any ? !isShowMob : false;
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get()) live->ShowMonster(true);
}

void Spectator_Minimap::ShowDeadPlayers(bool click) {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return MinimapMessage(click, "SB_OM_007");
    const SpectatorContext& context = spectator->context();
    // With 3 of 4 players alive someone is dead, while 4 of 4 means nobody is. An empty player
    // list with an alive count of 0 also counts as nobody dead.
    const bool nobodyDead = context.GetAliveCount() >= static_cast<int>(context.playerList().size());
    if (nobodyDead && !IsShowCorpse) return MinimapMessage(click, "SB_OM_007");
    // The flag flips only while there are dead players and is otherwise cleared; the reveal below
    // starts in both cases and ends by each mark's own timer.
    IsShowCorpse = nobodyDead ? false : !IsShowCorpse;
    for (const auto& zone : tarselMaps)
        if (SpectateMapZone* live = zone.Get()) live->ShowDeadPlayer(true);
}
