/*
 * Turns battle actions from the spectator's event hub into localized log lines with pictures, and
 * passes sounds, field effects and player deaths on to the map views. _OnCreate finds the parts
 * and subscribes, _OnRemove takes the same subscriptions back, and OnOpen only refreshes what is
 * on screen. ReceiveMessage runs UpdateLog, whose switch gathers names and pictures for one action
 * and hands the finished text to AddLine. Names are read afresh from the spectator context and the
 * game tables, while unit pictures, atlases and the kill icon go through caches held by the panel.
 */
#include "features/spectator/views/SpectatorDefaultPanel.h"

#include <map>
#include <optional>
#include <utility>
#include <variant>

#include "core/app/ZuObjectFinder.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/DeadReasonResult.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/Spectator_Minimap.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Panel.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikSprite.h"

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::DeadReasonResult;
using Duskwarden::Model::FieldSoundType;
using Duskwarden::Model::FieldSoundTypeExtension;
using Duskwarden::Model::UnitInfo;

namespace {

// Compared with an item's itemTypeCode in the ITEM_USE case; using an item of another type writes
// no line.
constexpr std::int32_t kDefaultPanelTrapItemType = 12;

// The log outlives the observer scene and its asset unload: its pictures keep
// their textures by handle, as a held reference keeps an asset in use.
SpectateLogPicture DefaultPanelPicture(pf::Texture* texture) {
    // A null texture becomes an empty picture, not a skipped one. Callers that want no entry at
    // all have to test the texture first.
    return texture ? SpectateLogPicture(pf::Ref<pf::Texture>(texture)) : SpectateLogPicture();
}

// Class 0 means no monster and is turned away before the table is asked. The row depends on the
// play mode, which is NONE while there is no spectator.
const MonsterData* DefaultPanelMonster(std::int32_t monsterClass) {
    const MonsterDB* monsters = GameDB::monster();
    const Spectator* spectator = Spectator::inst();
    if (!monsters || monsterClass == 0) return nullptr;
    const auto mode = spectator ? spectator->playMode() : Duskwarden::Model::PlayMode::NONE;
    return monsters->Find(monsterClass, mode);
}

const FieldTypeData* DefaultPanelArea(std::int32_t fieldType) {
    const FieldTypeDB* fields = GameDB::fieldType();
    return fields ? fields->Find(fieldType) : nullptr;
}

// An unknown area gives an empty name, so a line that mentions the area is still written, only
// without it.
std::string DefaultPanelAreaName(const FieldTypeData* area) { return area ? area->Name() : std::string(); }

// The log key of a player's death reason; empty where no line is written.
std::string DefaultPanelDeathKey(const BattleActionSet& action) {
    // The local copy keeps the variant alive while get_if's pointer into it is read. A parameter
    // of another type gives the empty key.
    const auto param = action.Param1();
    const auto* reason = std::get_if<DeadReasonResult::Type>(&param);
    return reason ? DeadReasonResult::GetDeadReasonObserver(*reason) : std::string();
}

// Reads the action's first parameter only if it holds exactly a T. Nothing is converted: asking
// for a float while an integer is held returns the fallback.
template <class T>
T DefaultPanelParam(const BattleActionSet& action, T fallback) {
    const auto param = action.Param1();
    const T* value = std::get_if<T>(&param);
    return value ? *value : fallback;
}

} // namespace

// The child names here are the ones _OnCreate looks up. The root is switched off last, once all
// parts and the panel component are in place.
void SpectatorDefaultPanel::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Panel>();
    Spectator_Minimap::BuildTemplate(*pf::CreateChild(root, "Minimap", TemplateRoot::UI));
    SpectateLogPanel::BuildTemplate(*pf::CreateChild(root, "LogPanel", TemplateRoot::UI));
    for (const char* name : {"Btn_Corpse", "Btn_Mob", "Btn_Trap"}) pf::CreateChild(root, name, TemplateRoot::UI);
    root.AddComponent<SpectatorDefaultPanel>();
    root.SetActive(false);
}

void SpectatorDefaultPanel::_OnCreate() {
    SetOption(Options::Closable);
    ZuObjectFinder::FindComponent(gameObject(), "Minimap", minimap, false);
    ZuObjectFinder::FindComponent(gameObject(), "LogPanel", logPanel, false);
    if (Spectator* spectator = Spectator::inst()) {
        SpectateEventManager& hub = spectator->eventManager();
        // The minimap is subscribed as its own receiver, so its updates do not pass through the
        // panel. _OnRemove must name the same receiver and method.
        if (minimap) hub.OnUpdate.Add(minimap.Get(), &Spectator_Minimap::UpdateStatus);
        hub.OnReceiveLog.Add(this, &SpectatorDefaultPanel::ReceiveMessage);
    }
    if (minimap) minimap->Init();
    // The three handlers capture this panel, so they must not be called after it is gone. The
    // buttons are children of the panel's own object.
    ZuUIButton::EventClick(gameObject(), "Btn_Corpse", [this] { OnClickCorpseButton(); });
    ZuUIButton::EventClick(gameObject(), "Btn_Mob", [this] { OnClickMobButton(); });
    ZuUIButton::EventClick(gameObject(), "Btn_Trap", [this] { OnClickTrapButton(); });
}

void SpectatorDefaultPanel::OnOpen() {
    if (minimap) {
        // The status update follows the reset at once, so the map does not wait for the hub's next
        // OnUpdate to be filled again.
        minimap->Reset();
        minimap->UpdateStatus();
    }
    if (logPanel) logPanel->StartRedraw();
    if (Spectator* spectator = Spectator::inst()) spectator->sceneType = SpectatorSceneType::MinimapView;
}

// Mirrors the subscriptions of _OnCreate pair by pair. A subscription left behind would have the
// hub call into a removed panel or minimap.
void SpectatorDefaultPanel::_OnRemove() {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    SpectateEventManager& hub = spectator->eventManager();
    if (minimap) hub.OnUpdate.Remove(minimap.Get(), &Spectator_Minimap::UpdateStatus);
    hub.OnReceiveLog.Remove(this, &SpectatorDefaultPanel::ReceiveMessage);
}

// This handler and the two below pass true on each click, so a second click does not hide the
// marks again.
void SpectatorDefaultPanel::OnClickCorpseButton() {
    if (minimap) minimap->ShowDeadPlayers(true);
}
void SpectatorDefaultPanel::OnClickMobButton() {
    if (minimap) minimap->ShowMonster(true);
}
void SpectatorDefaultPanel::OnClickTrapButton() {
    if (minimap) minimap->ShowTrap(true);
}

// --- names and pictures ---

std::string SpectatorDefaultPanel::GetName(const UnitInfo& unit) {
    // A unit whose userNum is not known to the context falls through to its monster class, and
    // class 0 then ends in the empty name.
    if (Spectator* spectator = Spectator::inst())
        if (const auto* player = spectator->context().GetPlayerInfo(unit.userNum))
            return player->userNickname;
    if (const MonsterData* monster = DefaultPanelMonster(unit.monsterClass)) return monster->GetName();
    return {};
}

// The separator depends on what has been written so far, not on the position: the names "Ann", ""
// and "Bo" give "Ann, Bo", with no stray comma for the nameless unit.
std::string SpectatorDefaultPanel::GetNames(const std::vector<UnitInfo>& units) {
    std::string names;
    for (const UnitInfo& unit : units) {
        const std::string name = GetName(unit);
        if (name.empty()) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

// Skips classes without a row. GetTextures for classes skips by the same test, so names and
// pictures stay in step.
std::string SpectatorDefaultPanel::GetNames(const std::vector<std::int32_t>& monsterClasses) {
    std::string names;
    for (const std::int32_t monsterClass : monsterClasses) {
        const MonsterData* monster = DefaultPanelMonster(monsterClass);
        if (!monster) continue;
        if (!names.empty()) names += ", ";
        names += monster->GetName();
    }
    return names;
}

// The first request for a name creates an empty cache entry, and the loader runs only when that
// entry needs it. The captured reference to `name` is used within this call only.
pf::ui::Atlas* SpectatorDefaultPanel::KitAtlas(const std::string& name) {
    return atlases_[name].Get([&] { return spectator_views::LoadKitAtlas(name); });
}

// An unknown area adds nothing, so the pictures after it move up by one place. For a map code "X"
// the sprite is "MapOpen_X".
void SpectatorDefaultPanel::AddAreaPicture(const FieldTypeData* area, std::vector<SpectateLogPicture>& pictures) {
    if (!area) return;
    pictures.emplace_back(OvikSprite(KitAtlas("MiniMap"), "MapOpen_" + area->MapCode()));
}

// A known player decides the result: if the skin has no picture, the answer is null and the
// monster class is not tried. Players who share a skin share one cache entry.
pf::Texture* SpectatorDefaultPanel::GetTexture(const UnitInfo& unit) {
    if (Spectator* spectator = Spectator::inst())
        if (const auto* player = spectator->context().GetPlayerInfo(unit.userNum))
            return skinPictures_[player->skinType].Get([&] { return CharacterDB::GetEventStatTexture(player->skinType); });
    if (const MonsterData* monster = DefaultPanelMonster(unit.monsterClass))
        return monsterPictures_[unit.monsterClass].Get([&] { return monster->GetEventStatTexture(); });
    return nullptr;
}

// Units without a picture are left out, so the list can be shorter than `units` and must not be
// matched to it by index.
std::vector<SpectateLogPicture> SpectatorDefaultPanel::GetTextures(const std::vector<UnitInfo>& units) {
    std::vector<SpectateLogPicture> pictures;
    for (const UnitInfo& unit : units)
        if (pf::Texture* texture = GetTexture(unit)) pictures.push_back(DefaultPanelPicture(texture));
    return pictures;
}

// Unlike the overload for units, a class that has a row but no texture still adds an empty
// picture. The cache is the one GetTexture uses, so a monster seen in either way is looked up
// once.
std::vector<SpectateLogPicture> SpectatorDefaultPanel::GetTextures(const std::vector<std::int32_t>& monsterClasses) {
    std::vector<SpectateLogPicture> pictures;
    for (const std::int32_t monsterClass : monsterClasses)
        if (const MonsterData* monster = DefaultPanelMonster(monsterClass))
            pictures.push_back(DefaultPanelPicture(
                monsterPictures_[monsterClass].Get([&] { return monster->GetEventStatTexture(); })));
    return pictures;
}

// --- the lines ---

void SpectatorDefaultPanel::AddLine(std::int64_t time, const std::string& text,
                                    const std::vector<SpectateLogPicture>* pictures) {
    // A Korean particle depends on how the word before it ends, so the replacement has to run on
    // the finished text, after the names have been put in.
    if (logPanel) logPanel->UpdateLog(time, Korean::ReplaceJosa(text), pictures);
}

// Each case ends in its own return, and action types without a case write nothing. Where an actor
// is required, the check comes before any lookup, so an action without one leaves no trace in the
// log.
void SpectatorDefaultPanel::UpdateLog(const BattleActionSet& action) {
    const std::optional<UnitInfo>& actor = action.myInfo;
    switch (action.battleActionType) {
    case BattleActionType::GAME_START:
        AddLine(action.time, LocalizationDB::Dynamic("observer_log_013"), nullptr);
        return;
    case BattleActionType::HACKING: {
        if (!actor) return;
        const FieldTypeData* area = DefaultPanelArea(action.fieldType);
        // The actor's picture comes first and the area's second, in the same order as the two
        // names in the text. An actor without a texture still takes the first place with an empty
        // picture.
        std::vector<SpectateLogPicture> pictures{DefaultPanelPicture(GetTexture(*actor))};
        AddAreaPicture(area, pictures);
        AddLine(action.time, LocalizationDB::StringFormat("observer_log_008", GetName(*actor), DefaultPanelAreaName(area)),
                &pictures);
        return;
    }
    case BattleActionType::UNLOCK_MAP: {
        if (!actor) return;
        const std::vector<SpectateLogPicture> pictures{DefaultPanelPicture(GetTexture(*actor))};
        AddLine(action.time, LocalizationDB::StringFormat("observer_log_009", GetName(*actor)), &pictures);
        return;
    }
    case BattleActionType::KILL_CHARACTER:
    case BattleActionType::KILL_MONSTER: {
        const std::vector<UnitInfo>& victims = action.enemyInfoList;
        // Needs both a killer and at least one victim. If either is missing, control goes on to
        // the death reason below.
        if (actor && !victims.empty()) {
            pf::Texture* kill = killTex_.Get([] { return spectator_views::LoadTexture2D("Ingame_Kill_Icon", false); });
            // One line covers the whole kill: killer, kill icon, then the victims. Two victims
            // with pictures make four entries, and a victim without one is dropped by GetTextures.
            std::vector<SpectateLogPicture> pictures{DefaultPanelPicture(GetTexture(*actor)),
                                                     DefaultPanelPicture(kill)};
            for (SpectateLogPicture& picture : GetTextures(victims)) pictures.push_back(std::move(picture));
            AddLine(action.time, LocalizationDB::StringFormat("observer_log_005", GetName(*actor), GetNames(victims)),
                    &pictures);
            return;
        }
        // Param1 must hold a death reason here. Any other content gives an empty key and ends the
        // action without a line.
        const std::string key = DefaultPanelDeathKey(action);
        if (key.empty()) return;
        if (actor) {
            // A death without a killer: the actor is the one who died.
            const std::vector<SpectateLogPicture> pictures{DefaultPanelPicture(GetTexture(*actor))};
            AddLine(action.time, LocalizationDB::StringFormat(key, GetName(*actor)), &pictures);
            return;
        }
        // One list serves the action: the n-th victim's line carries the
        // pictures of the first n victims.
        std::vector<SpectateLogPicture> pictures;
        // Reached only without an actor, so the victims are the ones who died. With an empty list
        // the loop does nothing and no line is written.
        for (const UnitInfo& victim : victims) {
            pictures.push_back(DefaultPanelPicture(GetTexture(victim)));
            AddLine(action.time, LocalizationDB::StringFormat(key, GetName(victim)), &pictures);
        }
        return;
    }
    case BattleActionType::MONSTER_APPEAR: {
        if (action.monsterFieldTypeMap.empty()) return;
        std::vector<std::int32_t> classes;
        // Only the classes are used; where each monster appeared is not part of the line.
        for (const auto& [monsterClass, fieldType] : action.monsterFieldTypeMap) classes.push_back(monsterClass);
        const std::vector<SpectateLogPicture> pictures = GetTextures(classes);
        // With no known class the line is still written, with an empty name and a null picture
        // list in place of an empty one.
        AddLine(action.time, LocalizationDB::StringFormat("observer_log_014", GetNames(classes)),
                pictures.empty() ? nullptr : &pictures);
        return;
    }
    case BattleActionType::ITEM_USE: {
        if (!actor) return;
        // Code 0 doubles as "no item": it is what a parameter of another type falls back to, and
        // it is refused before the table is searched.
        const std::int32_t code = DefaultPanelParam<std::int32_t>(action, 0);
        const ItemDB* items = GameDB::item();
        const ItemData* item = nullptr;
        // Both the result and the pointer are tested, because the item is dereferenced from here
        // on.
        if (code == 0 || !items || !items->TryFind(code, item) || !item) return;
        if (item->itemTypeCode != kDefaultPanelTrapItemType) return;
        const FieldTypeData* area = DefaultPanelArea(action.fieldType);
        std::vector<SpectateLogPicture> pictures{DefaultPanelPicture(GetTexture(*actor))};
        AddAreaPicture(area, pictures);
        // Added last, so the pictures follow the text's order of actor, area and item. If the area
        // is unknown, the icon moves to second place.
        pictures.push_back(DefaultPanelPicture(item->GetIconTexture()));
        AddLine(action.time,
                LocalizationDB::StringFormat("observer_log_007", GetName(*actor), DefaultPanelAreaName(area),
                                             item->GetItemColorName()),
                &pictures);
        return;
    }
    case BattleActionType::FIELD_SOUND: {
        // A parameter that is no sound kind becomes NONE and is still passed on, both to the key
        // lookup and to the minimap.
        const FieldSoundType sound = DefaultPanelParam<FieldSoundType>(action, FieldSoundType::NONE);
        const FieldTypeData* area = DefaultPanelArea(action.fieldType);
        std::vector<SpectateLogPicture> pictures;
        AddAreaPicture(area, pictures);
        const std::string key = FieldSoundTypeExtension::GetLocalizationKey(sound);
        // Without a sound kind the line still comes, with an empty text.
        const std::string text = key.empty() ? std::string() : LocalizationDB::StringFormat(key, DefaultPanelAreaName(area));
        AddLine(action.time, text, &pictures);
        if (minimap) minimap->PlayFieldSound(action.fieldType, sound);
        return;
    }
    case BattleActionType::FIELD_EFFECT: {
        if (!actor) return;
        const SkillDB* skills = GameDB::skill();
        const SkillData* skill = skills ? skills->Find(action.skillId) : nullptr;
        std::vector<SpectateLogPicture> pictures;
        // The actor appears in the text only; the pictures are the area and, if the skill is
        // known, its effect icon.
        AddAreaPicture(DefaultPanelArea(action.fieldType), pictures);
        if (skill) {
            pf::ui::Atlas* atlas = KitAtlas("EffectTotal");
            pictures.emplace_back(OvikSprite(atlas, skill->GetFieldEffectIcon()));
        }
        // An unknown skill does not stop the line; its name is simply empty, and the effect below
        // is forwarded with the raw skillId all the same.
        AddLine(action.time,
                LocalizationDB::StringFormat("observer_log_006", GetName(*actor),
                                             skill ? skill->GetColorName() : std::string()),
                &pictures);
        // The duration counts only if the parameter is held as a float; otherwise 0 is sent.
        const float seconds = DefaultPanelParam<float>(action, 0.f);
        if (minimap) minimap->PlayFieldStatusEffect(action.fieldType, action.skillId, seconds);
        // The detail view's layer may be absent, so it is fetched anew for each effect. It
        // receives the same three values as the minimap, which keeps both maps on one state.
        if (SpectatorFieldEffect* layer = SpectatorDetailPanel::FieldEffectLayer())
            layer->AddEffect(action.fieldType, action.skillId, seconds);
        return;
    }
    default: return;
    }
}

// The log line is written first, then the death marks. An early return inside UpdateLog does not
// cancel the marks: a player kill without a usable death reason writes no line but still marks its
// victims.
void SpectatorDefaultPanel::ReceiveMessage(const BattleActionSet& action) {
    UpdateLog(action);
    if (action.battleActionType != BattleActionType::KILL_CHARACTER) return;
    // Each victim is marked on its own, and a userNum of 0 is passed over as no player. Monster
    // kills never get this far.
    for (const UnitInfo& victim : action.enemyInfoList)
        if (victim.userNum != 0 && minimap) minimap->PlayerIsDead(victim.userNum);
}
