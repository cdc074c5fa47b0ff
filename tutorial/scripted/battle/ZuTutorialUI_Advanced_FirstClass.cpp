/*
 * Coaches the player through ten battle steps, from leaving the starting area to clearing the
 * remaining enemies. Most steps start their lines, cursor and timed actions as routines and run a
 * completion test beside them. When the test lets go, the base's step exit stops whatever is still
 * running and the next step follows, so a player who acts early cuts the lines short. The tests
 * state the condition for waiting on: true means not done yet. Step 6 instead moves on from the
 * battle server's reply.
 */
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced_FirstClass.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/SkillButton.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "data/model/EnemyRecords.h"
#include "data/model/Inventory.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace {

// "dialogue2_system_002" ... for the numbers first to last.
std::vector<std::string> FirstClassKeys(int first, int last) {
    // Both ends are included and the number is padded to three digits: 2 and 7 give six keys,
    // "dialogue2_system_002" to "dialogue2_system_007", a run of 12 s at 2 s a line. A first above
    // last gives an empty run.
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) keys.push_back(pf::Format("dialogue2_system_{0:000}", n));
    return keys;
}

std::string FirstClassKey(int n) { return pf::Format("dialogue2_system_{0:000}", n); }

// Whether the player wears the item; a missing battle state or equipment is
// not having it.
bool FirstClassWears(std::int32_t itemCode) {
    Ingame* session = Ingame::inst();
    if (!session || !session->player || !session->player->equipments) return false;
    return session->player->equipments->Find(itemCode) != nullptr;
}

} // namespace

void ZuTutorialUI_Advanced_FirstClass::BuildTemplate(pf::SceneObject& root) {
    // The parts come first so that the line, the button and the step root exist by the time the
    // component wakes.
    BuildParts(root);
    root.AddComponent<ZuTutorialUI_Advanced_FirstClass>();
}

void ZuTutorialUI_Advanced_FirstClass::_Awake() {
    ZuTutorialUI_Advanced::_Awake();
    SetUpDimmer();
}

void ZuTutorialUI_Advanced_FirstClass::BeforeIntroWait() {
    if (pf::SceneObject* cursor = p_goCusor())
        if (auto* panel = cursor->GetComponent<pf::ui::Panel>()) panel->SetSortingOrder(11);
}

Callback ZuTutorialUI_Advanced_FirstClass::StepOf(int step) {
    using Self = ZuTutorialUI_Advanced_FirstClass;
    static constexpr void (Self::*kSteps[])() = {&Self::Step_2, &Self::Step_3, &Self::Step_4, &Self::Step_5,
                                                 &Self::Step_6, &Self::Step_7, &Self::Step_8, &Self::Step_9,
                                                 &Self::Step_10};
    // The table starts at step 2, hence the offset: 5 picks kSteps[3], which is Step_5. Anything
    // outside 2 to 10, such as 0, 1 or 11, starts from Step_1, so a bad saved step never indexes
    // past the table.
    void (Self::*chosen)() = step >= 2 && step <= 10 ? kSteps[step - 2] : &Self::Step_1;
    return [this, chosen] { (this->*chosen)(); };
}

// Leave the starting area.
void ZuTutorialUI_Advanced_FirstClass::Step_1() {
    ShowSystemMessage(FirstClassKey(1));
    StartRoutine(Co_Action(Seconds(kCursorDelaySeconds),
                           [this] {
                               // Points at the button while the map is closed and hides once it is
                               // open. Without a map object the answer is false, which hides the
                               // cursor too.
                               CursorWhile(HudChild("FieldCommand/Button_01"), []() -> std::optional<bool> {
                                   Ingame_MiniMap* map = Ingame_MiniMap::inst();
                                   return map && !map->gameObject()->ActiveInHierarchy();
                               });
                           }),
                 "Co_Action");
    // Runs beside the cursor delay, so leaving early ends the step before the cursor appears. A
    // missing session or player reads as having left.
    CompleteWhen(
        [] {
            Ingame* session = Ingame::inst();
            return session && session->player && session->player->currentFieldType == kStartingArea;
        },
        [this] { Step_2(); }, 0.5f);
}

// Use the potential skill.
void ZuTutorialUI_Advanced_FirstClass::Step_2() {
    // Handed over as both the ended and the skipped action: a run stopped by the button does not
    // run its end action, so the cursor delay starts once either way.
    auto cursorTimer = [this] {
        StartRoutine(Co_Action(Seconds(kCursorDelaySeconds),
                               [this] {
                                   Ingame_Basic* hud = Ingame_Basic::inst();
                                   SkillButton* potential = hud ? hud->p_potentialButton() : nullptr;
                                   pf::SceneObject* target =
                                       potential ? ZuObjectFinder::FindChild(potential->gameObject(), "PotentialBtn")
                                                 : nullptr;
                                   CursorWhile(target, []() -> std::optional<bool> {
                                       pf::SceneObject* combat = HudChild("CombatCommand");
                                       auto* widget = combat ? combat->GetComponent<pf::ui::Widget>() : nullptr;
                                       // No answer leaves the cursor as it was, unlike false,
                                       // which would hide it.
                                       if (!widget) return std::nullopt;
                                       // Exactly zero counts: the cursor shows while CombatCommand
                                       // is fully transparent, and at an alpha of 0.3 it is
                                       // already hidden.
                                       return widget->Alpha() == 0.0f;
                                   });
                               }),
                     "Co_Action");
    };
    StartRoutine(Co_Action(Seconds(0.5f),
                           [this, cursorTimer] { RunWithLastMessage(FirstClassKeys(2, 7), cursorTimer, cursorTimer); }),
                 "Co_Action");
    CompleteWhen(
        [] {
            Ingame* session = Ingame::inst();
            if (!session || !session->player) return false;
            CharacterSkillContext* potential =
                session->player->FindSkillContextByType(Duskwarden::Model::SkillActivateType::Potential);
            // Going on cooldown is the sign that the skill was used. A player without a potential
            // skill passes the step at once.
            return potential && potential->skillStatus != ZuE_SkillStatus::Cooldown;
        },
        [this] { Step_3(); }, 0.5f);
}

// Equip the two items the match hands out.
void ZuTutorialUI_Advanced_FirstClass::Step_3() {
    RunWithLastMessage(FirstClassKeys(8, 12), nullptr, nullptr);
    // Both items must be worn at the same moment: with 11001 on and 22007 missing the test stays
    // true and the step waits.
    CompleteWhen([] { return !(FirstClassWears(11001) && FirstClassWears(22007)); }, [this] { Step_4(); }, 0.5f);
}

void ZuTutorialUI_Advanced_FirstClass::CraftStep(std::vector<std::string> keys, int itemCode, Callback next,
                                                 float delay) {
    // Picks the item in the tree navigator after the lines, whether they played out or were
    // skipped.
    auto target = [itemCode] {
        if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst()) navigator->OnClickTarget(itemCode);
    };
    RunWithLastMessage(std::move(keys), target, target);
    // Wearing the item is what counts, not crafting it. If it is already worn, the step completes
    // on the first check and the remaining lines are stopped.
    CompleteWhen([itemCode] { return !FirstClassWears(itemCode); }, std::move(next), delay);
}

// Craft and equip item 22020, then item 11019.
void ZuTutorialUI_Advanced_FirstClass::Step_4() { CraftStep(FirstClassKeys(13, 16), 22020, [this] { Step_5(); }, 0.5f); }
void ZuTutorialUI_Advanced_FirstClass::Step_5() { CraftStep(FirstClassKeys(17, 20), 11019, [this] { Step_6(); }, 0.0f); }

// The JP AI becomes findable; the step waits for the server's yes.
void ZuTutorialUI_Advanced_FirstClass::Step_6() {
    // The reply can arrive after the tutorial is destroyed or has ended, so the reference and the
    // ended flag are both checked before moving on.
    const pf::Ref<ZuTutorialUI_Advanced_FirstClass> self(this);
    Ready2Find(ZuE_CharacterClass::JP, [self] {
        if (self && !self->p_ended()) self->Complete([raw = self.Get()] { raw->Step_7(); }, 0.0f);
    });
}

void ZuTutorialUI_Advanced_FirstClass::UseSirenOnJP() {
    const Duskwarden::Model::EnemyInfomation* jp = FindKnownEnemy(ClassTag(ZuE_CharacterClass::JP));
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!jp || !socket) return;
    // Copied out of the record because the reply comes later, when the enemy list may have changed
    // and the pointer may no longer hold.
    const std::string nickname = jp->userNickname;
    const std::int64_t userNum = jp->userNumber;
    socket->UseSiren(userNum, [nickname, userNum] {
        pf::Log(pf::Format("========== UseSiren. userNickname[{0}], userNum[{1}] ==========", nickname, userNum));
    });
}

// Hunt JP (it sounds a siren every 4.5 s) and open its corpse.
void ZuTutorialUI_Advanced_FirstClass::Step_7() {
    RunWithLastMessage(FirstClassKeys(21, 23), nullptr, nullptr);
    StartRoutine(Co_FindAI({ZuE_CharacterClass::JP}), "Co_FindAI");
    // The condition never fails, so the siren repeats until the step exit stops the routine. A
    // round without a known JP or a socket does nothing and the next one tries again.
    StartRoutine(Co_WhileAction([] { return true; }, Seconds(kSirenSeconds), [this] { UseSirenOnJP(); }),
                 "Co_WhileAction");
    const std::string jp = ClassTag(ZuE_CharacterClass::JP);
    // Two waits in sequence: first until no living JP record is left, then until a corpse panel is
    // open. A corpse opened and closed before JP died therefore does not complete the step. A
    // missing enemy list ends the first wait.
    StartRoutine(Co_WaitAction(
                     [jp] {
                         const auto enemies = KnownEnemies();
                         if (!enemies) return false;
                         for (const Duskwarden::Model::EnemyInfomation* enemy : *enemies)
                             if (IsOfClass(*enemy, jp) && !enemy->Dead) return true;
                         return false;
                     },
                     [this] {
                         StartRoutine(Co_WaitAction([] { return !IsOpen<Ingame_Corpse>(); },
                                                    [this] {
                                                        if (Ingame_MiniMap* map = Ingame_MiniMap::inst())
                                                            map->SetAiPosition({});
                                                        Complete([this] { Step_8(); }, 0.5f);
                                                    }),
                                      "Co_WaitAction");
                     }),
                 "Co_WaitAction");
}

// Once the corpse is closed: the survivor list.
void ZuTutorialUI_Advanced_FirstClass::Step_8() {
    auto cursor = [this] { SetCursorUI(HudChild("InfoCommand/Buttons/Btn_Alive"), 0.0f, 0.0f); };
    // Step 7 ends with the corpse panel open, so the lines hold back until the player closes it.
    StartRoutine(Co_WaitAction([] { return IsOpen<Ingame_Corpse>(); },
                               [this, cursor] { RunWithLastMessage(FirstClassKeys(24, 29), cursor, cursor); }),
                 "Co_WaitAction");
    // Not tied to the lines: opening the survivor list early completes the step. Without a list
    // panel there is nothing to wait for and the step passes.
    CompleteWhen([] { return Exists<Ingame_AliveList>() && !IsOpen<Ingame_AliveList>(); }, [this] { Step_9(); },
                 0.0f);
}

// Ruzi and Vuveva become findable while the survivor list is open.
void ZuTutorialUI_Advanced_FirstClass::Step_9() {
    // No callback is given, so unlike step 6 this step does not wait for the replies.
    Ready2Find(ZuE_CharacterClass::Ruzi, nullptr);
    Ready2Find(ZuE_CharacterClass::Vuveva, nullptr);
    // The reverse of step 8's test: it holds while the list is open, so closing it leads to step
    // 10.
    CompleteWhen([] { return Exists<Ingame_AliveList>() && IsOpen<Ingame_AliveList>(); }, [this] { Step_10(); },
                 0.0f);
}

// Clear the rest; the match's end ends the tutorial.
void ZuTutorialUI_Advanced_FirstClass::Step_10() {
    RunWithLastMessage(FirstClassKeys(30, 34), nullptr, nullptr);
    StartRoutine(Co_FindAI({ZuE_CharacterClass::Ruzi, ZuE_CharacterClass::Vuveva}), "Co_FindAI");
    // With no next step, clearing the last known enemy still runs the step exit, and the tutorial
    // then stays until the match ends. A missing enemy list counts as nobody alive.
    CompleteWhen([] { return AnyKnownEnemyAlive().value_or(false); }, nullptr, 0.0f);
}
