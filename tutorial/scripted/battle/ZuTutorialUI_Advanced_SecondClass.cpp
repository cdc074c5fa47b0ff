/*
 * Runs three chained steps, with StepOf choosing the one to enter. Steps 1 and 2 each start a
 * message run and register a wait beside it that leads to the next step, while Step_3 registers no
 * such wait and so is the last. What the player sees comes from two coroutines: one shows or hides
 * the cursor on the navigator's button each frame, the other looks for the AIs passed to it by
 * class. Both start from callbacks handed to other code, so the steps return before the work they
 * set up is done.
 */
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced_SecondClass.h"

#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

namespace {

// Both ends are included and numbers are padded to three digits: (3, 11) gives nine keys,
// dialogue3_system_003 to dialogue3_system_011.
std::vector<std::string> SecondClassKeys(int first, int last) {
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) keys.push_back(pf::Format("dialogue3_system_{0:000}", n));
    return keys;
}

} // namespace

void ZuTutorialUI_Advanced_SecondClass::BuildTemplate(pf::SceneObject& root) {
    BuildParts(root);
    root.AddComponent<ZuTutorialUI_Advanced_SecondClass>();
}

void ZuTutorialUI_Advanced_SecondClass::_Awake() {
    ZuTutorialUI_Advanced::_Awake();
    SetUpDimmer();
}

Callback ZuTutorialUI_Advanced_SecondClass::StepOf(int step) {
    if (step == 3) return [this] { Step_3(); };
    if (step == 2) return [this] { Step_2(); };
    return [this] { Step_1(); };
}

bool ZuTutorialUI_Advanced_SecondClass::NavigatorCovered() {
    if (IsOpen<Ingame_MiniMap>() || IsOpen<Ingame_Corpse>() || IsOpen<Ingame_AliveList>() ||
        IsOpen<Ingame_ItemPopup>() || IsOpen<Ingame_RememberBox>() || IsOpen<Ingame_Rest>() ||
        IsOpen<Ingame_CharInfo>() || IsOpen<Ingame_MakeItem>())
        return true;
    // A map move counts as cover too, though it is an effect and not an open panel.
    const MoveMapEffect* move = MoveMapEffect::Live();
    return move && move->isMovingMap();
}

void ZuTutorialUI_Advanced_SecondClass::StartNavigatorCursor() {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
    pf::SceneObject* target = navigator ? ZuObjectFinder::FindChild(navigator->gameObject(), "btn_select") : nullptr;
    if (!target) {
        pf::LogWarning("[ZuTutorialUI_Advanced_SecondClass] the navigator's btn_select is missing");
        return;
    }
    SetCursorUI(target, 0.0f, 0.0f);
    StartRoutine(Co_NavigatorCursor(), "Co_NavigatorCursor");
}

pf::Routine ZuTutorialUI_Advanced_SecondClass::Co_NavigatorCursor() {
    for (;;) {
        // Waiting first lets the frame's own updates finish, so a panel opened in this frame
        // already hides the cursor. The cursor and navigator are looked up again after each wait
        // because either may have gone meanwhile.
        co_await pf::WaitForEndOfFrame{};
        pf::SceneObject* cursor = _goCusor.Get();
        Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
        if (!cursor) co_return;
        // The first look at the target list ends the hint for good.
        if (!navigator || navigator->IsOpendTargetSelectPanel()) {
            cursor->SetActive(false);
            co_return;
        }
        // Having a target only hides the cursor: the loop goes on, so it returns if the target is
        // cleared before the list has been opened.
        cursor->SetActive(!NavigatorCovered() && !navigator->IsExistTarget());
    }
}

// Pick a crafting target while the first areas close.
void ZuTutorialUI_Advanced_SecondClass::Step_1() {
    RunWithLastMessage(SecondClassKeys(1, 2), [this] { StartNavigatorCursor(); }, [this] { StartNavigatorCursor(); });
    // The condition holds the step while it is true: phases 0 and 1 keep waiting, phase 2 lets
    // Step_2 start. A missing session or game also keeps waiting.
    CompleteWhen(
        [] {
            Ingame* session = Ingame::inst();
            return !session || !session->game || session->game->restrictionFieldStep < kRestrictionStepToLeave;
        },
        [this] { Step_2(); }, 0.5f);
}

// Hunt every AI but Zividu.
void ZuTutorialUI_Advanced_SecondClass::Step_2() {
    RunWithLastMessage(SecondClassKeys(3, 11), [this] { Ready2FindAIWithoutZividu(); },
                       [this] { Ready2FindAIWithoutZividu(); });
    const std::string zividu = ClassTag(ZuE_CharacterClass::Zividu);
    // The tag is captured by value because the condition outlives this call. An empty answer
    // counts as no enemy left.
    CompleteWhen([zividu] { return AnyKnownEnemyAlive(zividu).value_or(false); }, [this] { Step_3(); }, 0.0f);
}

// Zividu, until the match ends.
void ZuTutorialUI_Advanced_SecondClass::Step_3() {
    // This is also the last key of Step_2's run, so a rejoin that enters here still gets the
    // message.
    ShowSystemMessage("dialogue3_system_011");
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket || !socket->ingameClientComp()) {
        pf::LogError("IngameClient is null.");
        return;
    }
    // The callback may run after this object is gone, so it holds a checked reference instead of a
    // bare this, and starts nothing once the tutorial has ended.
    const pf::Ref<ZuTutorialUI_Advanced_SecondClass> self(this);
    Ready2Find(ZuE_CharacterClass::Zividu, [self] {
        if (self && !self->p_ended()) self->StartRoutine(self->Co_FindAI({ZuE_CharacterClass::Zividu}), "Co_FindAI");
    });
}

// The three requests carry no callback; one search routine, started straight away, covers all
// three classes, whereas Step_3 starts its search from the callback.
void ZuTutorialUI_Advanced_SecondClass::Ready2FindAIWithoutZividu() {
    Ready2Find(ZuE_CharacterClass::Alex, nullptr);
    Ready2Find(ZuE_CharacterClass::Nadine, nullptr);
    Ready2Find(ZuE_CharacterClass::Cathy, nullptr);
    StartRoutine(Co_FindAI({ZuE_CharacterClass::Alex, ZuE_CharacterClass::Cathy, ZuE_CharacterClass::Nadine}),
                 "Co_FindAI");
}
