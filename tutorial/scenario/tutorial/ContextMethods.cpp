/*
 * Carries out the scripted battle steps by reading a job's named text values, parsing them and
 * applying them to the running session, its player or the HUD. The one-shot methods do their work
 * in Start, while ContextWait is polled in Update until its condition, its deadline or an error
 * ends it. Observed states are turned into text, so a single comparison with the wanted text
 * serves all its kinds. Results go back to the script as interpreter switches. The click block
 * lives in static references, which Start renews before it fades the panel.
 */
#include "tutorial/scenario/tutorial/ContextMethods.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/Inventory.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/NumberParse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "ui/widgets/TouchGesture.h"

using namespace Duskwarden::Model;

namespace Scenario::ScenarioMethods::Tutorial {

namespace {

// Callers use the reference without a null test. Inside ContextWait::Observe the exception reaches
// the catch in Update and ends the wait with "false".
PlayerContext& RequirePlayer() {
    PlayerContext* player = Ingame::LivePlayer();
    if (!player) throw pf::InvalidOperationException("no battle is running");
    return *player;
}

// A session whose game is still null counts as no battle, the same as no session at all.
GameContext& RequireGame() {
    Ingame* session = Ingame::inst();
    if (!session || !session->game) throw pf::InvalidOperationException("no battle is running");
    return *session->game;
}

// Changes a copy, letter by letter. ContextWait uses it to look up slot names in upper case, so a
// script may write them in any case.
std::string UpperText(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = pf::ascii::ToUpper(c);
    return upper;
}

// The area a `num` names: an area code, or "cur" for the player's area,
// which is written back into the job.
std::int32_t AreaOf(JobContext& context) {
    // A player in area 5 turns num into "5", and the typed read below then parses it like a code
    // the script wrote itself. Later reads in the same job keep that area even if the player has
    // moved.
    if (context.GetValue("num") == "cur")
        context.SetValue("num", std::to_string(RequirePlayer().currentFieldType));
    return context.GetValue<std::int32_t>("num");
}

// A panel that does not exist reads as closed, and so does one that is active itself but sits
// under an inactive parent.
bool PanelOpen(const pf::Component* panel) { return panel && panel->gameObject()->ActiveInHierarchy(); }

// A script's `value` must spell these words exactly: the comparison is case-sensitive, so "Battle"
// does not equal "battle".
std::string_view StatusName(GameContext::IngameStatus status) {
    switch (status) {
    case GameContext::IngameStatus::None: return "none";
    case GameContext::IngameStatus::Idle: return "idle";
    case GameContext::IngameStatus::Searching: return "searching";
    case GameContext::IngameStatus::Battle: return "battle";
    case GameContext::IngameStatus::FieldCasting: return "fieldcasting";
    case GameContext::IngameStatus::WaitingResponse: return "waitingresponse";
    }
    return "none";
}

std::string FlagText(bool on) { return on ? "true" : "false"; }
std::string OpenState(bool open) { return open ? "open" : "close"; }

} // namespace

// --- ingameContextControl ---

void IngameContextControl::Start(JobContext& context) {
    const std::string type = context.GetValue("type").value_or(std::string());
    if (type == "navigator") {
        Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance();
        // A missing navigator and a navigator without the list both leave null here, so the one
        // check below covers both.
        NavigatorTargetList* list = navigator ? ZuObjectFinder::FindComponent<NavigatorTargetList>(
                                                    navigator->gameObject(), "select", false)
                                              : nullptr;
        if (!list) throw pf::InvalidOperationException("[IngameContextControl] no navigator target list");
        // Without an itemCode the step only makes sure that the list exists; page and switch stay
        // as they are.
        if (context.IsContainsValue("itemCode")) {
            const int index = list->SetItemPage(context.GetValue<std::int32_t>("itemCode"));
            // Switches hold text, so slot 2 is stored as "2"; a contextWait of the kind "switch"
            // with the id "index" can read it.
            context.p_manager().SetSwitch("index", std::to_string(index));
        }
    } else if (type == "characterUpdate") {
        const float offence = context.GetValue<float>("offence");
        // The script key is spelled with a double f; a value written under "defence" is not read
        // here.
        const float defence = context.GetValue<float>("deffence");
        RequirePlayer().UpdateBattleAbility(offence, defence);
    } else if (type == "characterUpdateOffence" || type == "characterUpdateDefence") {
        const float value = context.GetValue<float>("value");
        // The separate offence and defence updates are called on the scripted player context, so
        // the cast yields null, and the step throws, when the battle runs with another player
        // type.
        auto* player = dynamic_cast<ScenarioPlayerContext*>(&RequirePlayer());
        if (!player) throw pf::InvalidOperationException("[IngameContextControl] the battle is not a scripted one");
        if (type == "characterUpdateOffence")
            player->UpdateBattleAbilityOffence(value);
        else
            player->UpdateBattleAbilityDefence(value);
    } else if (type == "takeItem") {
        FieldItem item;
        item.item = context.GetValue<std::int32_t>("itemCode");
        item.quantity = context.GetValue<std::int32_t>("quantity");
        auto* player = dynamic_cast<ScenarioPlayerContext*>(&RequirePlayer());
        if (!player) throw pf::InvalidOperationException("[IngameContextControl] the battle is not a scripted one");
        player->AddItem(item);
        // Also after a refusal: the ring then turns to a stack of the code
        // the bag already shows (or stays).
        InventoryRotate* ring = InventoryRotate::Instance();
        Ingame_Basic* hud = Ingame_Basic::inst();
        // Turning the ring needs both the ring and the HUD, which maps the item code to a
        // position. If either is absent the item has still been offered to the bag.
        if (ring && hud) ring->SetInventoryPosition(hud->GetSelectItemNumber(item.item));
    } else if (type == "fieldRestricted") {
        const std::int32_t area = AreaOf(context);
        GameContext& game = RequireGame();
        // The setter is given a full list, so the current areas are copied and the new one
        // appended: {3, 8} and area 5 give {3, 8, 5}. The lists this step does not touch are
        // passed as null.
        std::vector<std::int32_t> restricted = game.restrictedFieldTypes;
        restricted.push_back(area);
        game.SetFieldInfo(&restricted, nullptr, nullptr, 1);
    } else if (type == "fieldWill") {
        const std::int32_t area = AreaOf(context);
        GameContext& game = RequireGame();
        std::vector<std::int32_t> reserved = game.reservedRestrictFieldTypes;
        reserved.push_back(area);
        game.SetFieldInfo(nullptr, &reserved, nullptr, 1);
        // Evaluated after SetFieldInfo, since the list just handed over may concern the player's
        // own area. With no live player the alert is set to false.
        if (EffectManager* effects = EffectManager::inst()) {
            const PlayerContext* player = Ingame::LivePlayer();
            effects->SetRestrictionAlert(player && player->IsInWarningField(), false);
        }
    }
}

// --- contextWait ---

void ContextWait::Start(JobContext& context) {
    // Type, condition and value are read once and stay fixed for the whole wait, while `id` and
    // `switch` are looked up again whenever they are needed. The value stays optional so that a
    // missing one can be told from an empty one.
    type = context.GetValue("type").value_or(std::string());
    condition = context.GetValue("condition").value_or(std::string());
    value = context.GetValue("value");
    // These kinds wait for the state itself (equal) or for its absence (not).
    if (type == "healthLow" || type == "staminaLow") value = "true";
    // Whatever the script wrote in `value` is replaced: miniMapState with "equal" waits until the
    // map is open, with "not" until it is closed.
    if (type == "itemPopupState" || type == "enemyKill" || type == "miniMapState" || type == "makeItemPopupState" ||
        type == "characterInfoState")
        value = "open";
    if (context.IsContainsValue("ms")) {
        // With ms 1500 and a clock at 40 the deadline is 41.5. With ms 0 it is already due at the
        // first update.
        duration = context.GetValue<float>("ms") * 0.001f;
        endTime = pf::Time::TimeAsDouble() + duration;
    }
}

bool ContextWait::Update(JobContext& context) {
    // Observing comes before the deadline test, so an unobservable kind logs its own reason even
    // on the last update. The catch also covers a battle that ends during the wait.
    try {
        value2 = Observe(context);
    } catch (const std::exception& error) {
        ZuLogger::LogError("[ContextWait] " + type + ": " + pf::ExceptionText(error));
        Finish(context, "false");
        return true;
    }
    // Tested before the comparison, so a state reached only on the update that meets the deadline
    // still reports "false". The small tolerance lets a clock reading up to a microsecond short of
    // the deadline count as due.
    if (endTime && *endTime <= pf::Time::TimeAsDouble() + 1e-6) {
        Finish(context, "false");
        return true;
    }
    // Catches kinds such as gameStatus that can be observed without a wanted value; equip, item
    // and unequip have already thrown in Observe.
    if (!value) {
        ZuLogger::LogError("[ContextWait] " + type + ": no value to wait for");
        Finish(context, "false");
        return true;
    }
    bool reached = false;
    if (condition == "equal") {
        // Both sides are optionals and `value` is set by now, so an unset switch is simply
        // unequal: "equal" goes on waiting and "not" ends the wait.
        reached = value2 == value;
    } else if (condition == "not") {
        reached = value2 != value;
    } else {
        ZuLogger::LogError("[ContextWait] 적합하지 않은 비교자 " + condition);
        Finish(context, "false");
        return true;
    }
    if (!reached) return false;
    // Success of the kind "switch" writes nothing; its deadline and error exits above still go
    // through Finish.
    if (type != "switch") Finish(context, "true");
    return true;
}

std::optional<std::string> ContextWait::Observe(JobContext& context) {
    // The switch and panel kinds are answered first because they need no running battle. A missing
    // id or an unset switch gives no value rather than an error.
    if (type == "switch") {
        const std::optional<std::string> id = context.GetValue("id");
        return id ? context.p_manager().GetSwitch(*id) : std::nullopt;
    }
    if (type == "itemPopupState") return OpenState(PanelOpen(Ingame_ItemPopup::inst()));
    if (type == "enemyKill") return OpenState(PanelOpen(Ingame_Corpse::inst()));
    if (type == "miniMapState") return OpenState(PanelOpen(Ingame_MiniMap::inst()));
    if (type == "makeItemPopupState") return OpenState(PanelOpen(Ingame_MakeItem::inst()));
    if (type == "characterInfoState") return OpenState(PanelOpen(Ingame_CharInfo::inst()));

    // Checked before the battle is required, so a misspelled type is reported as such and not as a
    // missing battle. A new kind must be added to this list and get its own branch, because
    // whatever passes all branches is answered as curField.
    const bool known = type == "equip" || type == "unequip" || type == "item" || type == "isSafeField" ||
                       type == "gameStatus" || type == "healthMax" || type == "healthLow" || type == "staminaLow" ||
                       type == "handItem" || type == "curField";
    if (!known) throw pf::ArgumentException("[ContextWait] 적합하지 않은 타입 " + type);

    // Read from the item popup, not from the player. No popup counts as no item in hand, which
    // ends the wait with "false" instead of letting it go on.
    if (type == "handItem") {
        Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
        const FieldItem* hand = popup ? popup->GetHandItem(std::string()) : nullptr;
        if (!hand) throw pf::InvalidOperationException("no item in hand");
        return std::to_string(hand->item);
    }
    if (type == "gameStatus") return std::string(StatusName(RequireGame().gameStatus));

    PlayerContext& player = RequirePlayer();
    if (type == "equip" || type == "item") {
        if (!value) throw pf::ArgumentException("no item code");
        const std::int32_t code = pf::ParseInt32(*value);
        const bool held = type == "equip" ? player.equipments && player.equipments->HaveItem(code)
                                          : player.inventory && player.inventory->HaveItem(code);
        // Hands back the wanted text itself when the item is held, so the comparison sees equal
        // strings: "101" gives "101" if held and "0" if not. Returning the text unchanged also
        // keeps a leading zero from breaking the match.
        return held ? *value : std::string("0");
    }
    if (type == "unequip") {
        if (!value) throw pf::ArgumentException("no equipment slot");
        const std::optional<ItemType> slot = PfEnumTable(ItemType{}).TryParse(UpperText(*value));
        if (!slot) throw pf::FormatException("no equipment slot '" + *value + "'");
        // The reverse of equip: an empty slot returns the wanted text and a filled one "0". A
        // player without equipment data counts as having the slot empty.
        const bool taken = player.equipments && std::as_const(*player.equipments).GetEquipItem(*slot);
        return taken ? std::string("0") : *value;
    }
    if (type == "isSafeField") {
        const GameContext& game = RequireGame();
        const std::int32_t area = player.currentFieldType;
        // Safe means neither restricted nor under warning; either one alone gives "false".
        return FlagText(!(game.IsRestrictedField(area) || game.IsWarningField(area)));
    }
    if (type == "healthMax") return FlagText(player.GetHealth() >= player.GetMaxHealth());
    // The limits are absolute points and exclusive: health 29 is low and 30 is not, stamina 19 is
    // low and 20 is not. With "not" these kinds therefore wait for recovery to the limit or above.
    if (type == "healthLow") return FlagText(player.GetHealth() < 30);
    if (type == "staminaLow") return FlagText(player.GetStamina() < 20);
    return std::to_string(player.currentFieldType); // curField
}

void ContextWait::Finish(JobContext& context, const char* outcome) const {
    // The outcome switch is optional; without a name the result is dropped and the job just ends.
    if (const std::optional<std::string> name = context.GetValue("switch"))
        context.p_manager().SetSwitch(*name, outcome);
}

// --- fieldTimer ---

void FieldTimer::Start(JobContext& context) {
    const std::int32_t timer = context.GetValue<std::int32_t>("timer");
    Ingame_Basic* hud = Ingame_Basic::inst();
    if (!hud) throw pf::InvalidOperationException("[FieldTimer] no battle screen");
    hud->ShowFakeTime(timer);
    // Must follow ShowFakeTime, which sets the number and starts it ticking; the other way round
    // the countdown would run on.
    if (context.GetValue("type") == "stop") hud->StopFakeTimer();
}

// --- clickBlock ---

ClickBlock::ClickBlock() { EnsureScreen(); }

void ClickBlock::EnsureScreen() {
    // A block already marked for destruction does not count, so a new one is made instead of
    // keeping one that is about to vanish.
    if (blockObject && !blockObject->IsDying()) return;
    ScenarioManager* manager = ScenarioManager::Instance();
    if (!manager) return;
    pf::SceneObject* block = ZuUIManager::Instance().CreateUI(manager->gameObject(), "ClickBlock");
    if (!block) {
        ZuLogger::LogError("[ClickBlock] the template ClickBlock is missing");
        return;
    }
    block->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // Named before the panel lookup below, which searches for this name.
    block->SetName("ClickBlock");
    blockObject = pf::Ref<pf::SceneObject>(block);
    blockPanel = pf::Ref<pf::ui::Panel>(ZuObjectFinder::FindComponent<pf::ui::Panel>(block, "ClickBlock", false));
    manager->AddManaged(block);
}

void ClickBlock::Start(JobContext& context) {
    // The block made by the constructor may be gone by now, since Release on another ClickBlock
    // destroys the shared one.
    EnsureScreen();
    const bool block = context.GetValue("enable") == "true";
    // Only the cover depends on the panel; the ring and the swipe lock are switched even if the
    // block could not be made.
    if (blockPanel) blockPanel->SetAlpha(block ? 1.f : 0.f);
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->isRotateOn = !block;
    TouchGesture::gestureLock = block;
}

void ClickBlock::Release() {
    // Clearing both references lets the next EnsureScreen build a fresh block; a second call finds
    // no object and destroys nothing.
    if (pf::SceneObject* block = blockObject.Get()) pf::Destroy(block);
    blockObject.Reset();
    blockPanel.Reset();
}

void ClickBlock::BuildTemplate(pf::SceneObject& root) {
    pf::ui::Panel* panel = root.AddComponent<pf::ui::Panel>();
    // Starts invisible, because the screen is already created by the constructor and must not
    // catch touches before a Start asks for it.
    panel->SetAlpha(0.f);
    panel->SetDepth(2000);
    // The catcher: a widget the size of the design screen with its collider,
    // hit by the UI camera only while the panel shows.
    pf::SceneObject* cover = pf::CreateChild(root, "Block", pf::TemplateRoot::UI);
    pf::ui::Widget* widget = cover->AddComponent<pf::ui::Widget>();
    widget->SetDimensions(1280, 720);
    cover->AddComponent<pf::BoxCollider>()->SetSize({1280.f, 720.f, 1.f});
}

} // namespace Scenario::ScenarioMethods::Tutorial
