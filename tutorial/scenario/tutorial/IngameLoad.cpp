/*
 * Sets up the scripted session with a newly built character and opens the battle screen on it,
 * within a single Start call. BuildCharacter turns the class row into a FieldCharacter; Start then
 * gives that character to the scripted player context as a shared pointer and to the session as a
 * copy inside a join record. The HUD is written both before and after the session takes the
 * record, so the numbered steps depend on their order. A missing HUD, background or effect object
 * is skipped, whereas a missing session, game, player or class row throws.
 */
#include "tutorial/scenario/tutorial/IngameLoad.h"

#include <utility>
#include <vector>

#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/BloodEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/config/ModelEnums.h"
#include "data/model/FieldCharacter.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "tutorial/scenario/JobContext.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/methods/DialogueMethods.h"
#include "tutorial/scenario/methods/EffectMethods.h"

using namespace Duskwarden::Model;

namespace Scenario::ScenarioMethods::Tutorial {

// Checks the table, the row and its ability list before anything is allocated, so the caller gets
// either a filled character or an exception.
std::shared_ptr<FieldCharacter> IngameLoad::BuildCharacter(const std::string& nickname) {
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = nullptr;
    if (!characters || !characters->TryFind(kCharacterClass, row) || !row)
        throw pf::InvalidOperationException("[IngameLoad] character class 4 is not in the character table");
    if (row->ability.empty())
        throw pf::InvalidOperationException("[IngameLoad] character class 4 has no stats");
    // The first ability entry supplies the stats. The check above is what makes front() valid,
    // since calling it on an empty vector is undefined.
    const CharacterStat& stat = row->ability.front();

    auto character = std::make_shared<FieldCharacter>();
    CharacterAbility ability = stat.CreateCharacterAbility();
    // These writes must follow the conversion: the maximum is read from the object it returned,
    // and the level, offence and defence replace whatever it put there.
    ability.maxHealth = ability.inherentMaxHealth;
    ability.level = 1;
    ability.offence = stat.offence;
    ability.defence = stat.defence;
    character->characterAbility = ability;
    character->characterClass = kCharacterClass;
    character->characterGrade = static_cast<CharacterGrade>(1);
    character->activeCharacterSkinType = row->defaultSkinCode;
    character->userNickname = nickname;
    character->potentialSkillId = 0;
    // Offence and defence are held twice, here and in characterAbility, both from the same stat
    // row. A change to one needs the same change to the other.
    character->CharacterOffence = stat.offence;
    character->CharacterDefence = stat.defence;
    character->characterStance = CharacterStance::BATTLE;
    character->characterHealthStatus = HealthStatus::NORMAL;
    Inventory bag;
    bag.capacity = 6;
    character->inventory = std::move(bag);
    character->woundTypes.clear();
    character->equipments = Equipments{};

    std::vector<FamiliarityStatus> masteries;
    // Makes one mastery entry per weapon type, with the base from the stat row and nothing added:
    // a gunFamiliarity of 40 becomes GUN with base 40 and add 0. The temporary vector lives until
    // the loop ends, so the bindings stay valid.
    for (const auto& [type, value] : std::vector<std::pair<ZuE_WEAPON_TYPE, float>>{
             {ZuE_WEAPON_TYPE::GUN, stat.gunFamiliarity},
             {ZuE_WEAPON_TYPE::BLADE, stat.bladeFamiliarity},
             {ZuE_WEAPON_TYPE::THROW, stat.throwFamiliarity},
             {ZuE_WEAPON_TYPE::PUNCH, stat.punchFamiliarity},
             {ZuE_WEAPON_TYPE::BOW, stat.bowFamiliarity},
             {ZuE_WEAPON_TYPE::BLUNT, stat.bluntFamiliarity},
             {ZuE_WEAPON_TYPE::STAB, stat.stabFamiliarity}}) {
        FamiliarityStatus entry;
        entry.weaponType = type;
        entry.baseFamiliarity = value;
        entry.addFamiliarity = 0;
        masteries.push_back(entry);
    }
    character->weaponVeteranGrades = std::move(masteries);
    character->perkIdList = {10001, 10101, 10201};
    return character;
}

void IngameLoad::Start(JobContext& /*context*/) {
    Ingame* session = Ingame::inst();
    if (!session || !session->game || !session->player)
        throw pf::InvalidOperationException("[IngameLoad] no scripted battle to load");
    GameContext& game = *session->game;

    // 1. The starting area is about to be restricted.
    std::vector<std::int32_t> reserved = game.reservedRestrictFieldTypes;
    // Works on a copy of the pending list, so areas already waiting are kept: {5, 9} is passed on
    // as {5, 9, 23}.
    reserved.push_back(kStartArea);
    game.SetFieldInfo(nullptr, &reserved, nullptr, 1);

    // 2. The join record a server would have sent.
    const ZuPlayerInfo* me = ZuPlayerInfo::Instance();
    // Without a player record the nickname is empty and loading goes on.
    const std::string nickname = me && me->p_user() ? me->p_user()->nickname : std::string();
    std::shared_ptr<FieldCharacter> character = BuildCharacter(nickname);
    auto info = std::make_shared<MyInfoData>();
    info->allInformations.clear();
    // The record takes the character by value as it is now; fields set later on the shared object
    // do not show up in it.
    info->fieldCharacter = *character;
    // The record carries the world as it stands, so that taking it keeps the
    // mode, the area and the restriction lists.
    info->mode = game.mode;
    info->fieldType = kStartArea;
    info->restrictionFieldStep = 1;
    // Both lists are read after SetFieldInfo ran, so the record carries them as step 1 left them.
    // Filling them in earlier would hand the session the state from before that call.
    info->restrictedFieldTypes = game.restrictedFieldTypes;
    info->willRestrictFieldTypes = game.reservedRestrictFieldTypes;
    game.gameStatus = GameContext::IngameStatus::Idle;

    Ingame_Basic* hud = Ingame_Basic::inst();
    // 3.-6. The character, the area and the bag's slots.
    if (hud) hud->SetFamiliarity(ZuE_WEAPON_TYPE::PUNCH, 70);
    // The cast gives null for a player context of another kind; the character then travels in the
    // join record without being set here.
    if (auto* scripted = dynamic_cast<ScenarioPlayerContext*>(session->player.get()))
        scripted->SetFieldCharacter(character);
    if (BackGroundMapEffect* background = BackGroundMapEffect::inst()) background->ChangeBackGround(kStartArea, false);
    if (hud) {
        hud->SetCurMapPlace(kStartArea);
        hud->initInventoryItems(6);
    }

    // 7.-8. The session takes the record; the HUD shows the character.
    session->Update(info);
    session->Init();
    // Reads the character back from the session's player instead of using the local one, so the
    // HUD shows what the session holds after Update and Init. If the player still has none, this
    // step is skipped.
    if (hud && session->player->fieldCharacter) hud->InitFieldCharacter(*session->player->fieldCharacter);

    // 9. The HUD for the scripted battle.
    if (hud && !hud->gameObject()->ActiveSelf()) hud->gameObject()->SetActive(true);
    IngamePanelManager& panels = IngamePanelManager::Instance();
    // Popups are closed before the static panels open further down, so the battle screen starts
    // from a known set of panels.
    panels.closeAllPopupPanel();
    if (BloodEffect* blood = BloodEffect::inst()) blood->open();
    if (EffectManager* effects = EffectManager::inst()) effects->open();
    if (Ingame_EnemyInfo* enemy = Ingame_EnemyInfo::inst()) enemy->open();
    if (Ingame_MakeItem* crafting = Ingame_MakeItem::inst()) crafting->ScrollActive(true);
    if (hud) {
        hud->SetAlphaNavigator(1);
        hud->SetAlphaInfoCommandPanel(1);
        hud->StopFakeTimer();
        hud->SetGrayScaleAliveBtn(true);
        // 10. The battle screen starts (once) with its static panels.
        hud->StartGame(false);
    }
    // Stands outside the HUD check, so the static panels open without a HUD too; with one,
    // StartGame has already run.
    panels.openAllStaticPanel();
    if (PanelStatusIcon* icons = PanelStatusIcon::inst()) icons->InitSkillContext();
    if (hud) hud->SetExpPercent(0, false);
    if (SearchManager* search = SearchManager::inst()) search->Ready();
}

} // namespace Scenario::ScenarioMethods::Tutorial
