/*
 * Runs three separate lobby guides, each a chain in which a press or the end of a message list
 * starts the next step through Then, and the last step hands over Finish. The expedition guide
 * mixes held buttons with messages, the nickname-ticket guide needs the lobby screens role to
 * scroll the collection, and the combat-training guide consists of presses alone. A step that
 * cannot find its control returns without setting up a successor.
 */
#include "tutorial/scripted/ZuTutorialUI_FeatureGuides.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductTableRecords.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tutorial/scripted/TutorialLobbyScreens.h"

// The header spells the ticket's product name as a plain 78; this stops the build if the enum
// value ever moves away from it.
static_assert(static_cast<int>(Duskwarden::Model::ProductName::NICKNAME_CHANGE_TICKET) == ZuTutorialUI_NickNameItemGuide::kTicketProductName);

namespace {

// The guides have no common _Step_1 to call, so the step comes as a member pointer. The reference
// is cast back to T at the time of the call, and nothing runs if it no longer yields one.
template <class T>
void StartAt(T& tutorial, void (T::*step)()) {
    pf::Ref<ZuTutorialUI> self(&tutorial);
    tutorial.SetStartFunc(
        [self, step] {
            if (auto* guide = dynamic_cast<T*>(self.Get())) (guide->*step)();
        },
        nullptr, 0.f);
}

// A direct child of the object by name; none when either is missing.
pf::SceneObject* DirectChild(pf::SceneObject* parent, const std::string& name) {
    pf::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// Gives an empty string before the player or user data exists, so the greeting is still shown,
// only without a name.
std::string Nickname() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->nickname : std::string();
}

} // namespace

// --- the expedition guide ---

void ZuTutorialUI_PVEGuide::_Awake() { StartAt(*this, &ZuTutorialUI_PVEGuide::_Step_1); }

void ZuTutorialUI_PVEGuide::_Step_1() {
    const Callback focus = Guarded([](ZuTutorialUI_LobbyGuide& self) {
        auto& guide = static_cast<ZuTutorialUI_PVEGuide&>(self);
        guide.FocusHeld(guide.FindUI(nullptr, "Btn_GameReady"), guide.Then(&ZuTutorialUI_PVEGuide::_Step_2, 0.3f),
                        E_DIRECTION::Top, 0.f, 0.f);
    });
    // The first message shows the held button and the second frees it, so _Step_2 cannot start
    // while the first is still being read.
    Say({Message("PVE_TUTORIAL_GUIDE_START_1", focus), Message("PVE_TUTORIAL_GUIDE_START_2", Release())});
}

void ZuTutorialUI_PVEGuide::_Step_2() {
    if (pf::SceneObject* tab = FindUnder(ScreenObject(ZuE_UI_SCENE::L_GameReady), "UIL_Tab_02"))
        FocusUI(tab, Then(&ZuTutorialUI_PVEGuide::_Step_3, 0.8f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_PVEGuide::_Step_3() {
    // The nickname is filled in before ReplaceJosa runs, because the right Korean particle depends
    // on the final sound of the word before it. The result is finished text, so it goes to
    // MessageInfo directly instead of through Message, which takes a key.
    const std::string first = Korean::ReplaceJosa(LocalizationDB::StringFormat("PVE_TUTORIAL_GUIDE_MAIN_1", Nickname()));
    Say({MessageInfo(first, true, kSpeaker, kFace), Message("PVE_TUTORIAL_GUIDE_MAIN_2")},
        Then(&ZuTutorialUI_PVEGuide::_Step_4, 0.3f));
}

void ZuTutorialUI_PVEGuide::_Step_4() {
    pf::SceneObject* screen = ScreenObject(ZuE_UI_SCENE::L_GameReady);
    if (!screen) return;
    // Stored for _Step_5, which looks for the start button under it.
    _root = pf::Ref<pf::SceneObject>(DirectChild(screen, "Part_PvE"));
    for (const char* name : {"Easy", "Normal", "Hard"}) {
        pf::SceneObject* difficulty = FindUI(_root.Get(), name);
        if (!difficulty) return;
        // The difficulties are focused without a press callback: the way on is the end of the
        // message below, not a choice among the three.
        FocusUI(difficulty, true);
    }
    Say({Message("PVE_TUTORIAL_GUIDE_MAIN_3")}, Then(&ZuTutorialUI_PVEGuide::_Step_5, 0.3f));
}

void ZuTutorialUI_PVEGuide::_Step_5() {
    // The button has to be focused before the message is given out, since showing that message
    // calls Release, which turns the collider of the focused copy back on. The press then ends the
    // guide.
    if (!FocusHeld(FindUI(_root.Get(), "Button_Start"), Finish(), E_DIRECTION::Top, 0.f, 0.f)) return;
    Say({Message("PVE_TUTORIAL_GUIDE_MAIN_4", Release())});
}

// --- the nickname-ticket guide ---

void ZuTutorialUI_NickNameItemGuide::_Awake() { StartAt(*this, &ZuTutorialUI_NickNameItemGuide::_Step_1); }

void ZuTutorialUI_NickNameItemGuide::_Step_1() {
    Say({Message("item_nickchange_lobby_guide_001"), Message("item_nickchange_lobby_guide_002")},
        Then(&ZuTutorialUI_NickNameItemGuide::_Step_2, 0.f));
}

void ZuTutorialUI_NickNameItemGuide::_Step_2() {
    if (pf::SceneObject* button = FindUnder(ScreenObject(ZuE_UI_SCENE::L_Lobby), "BTN_Collection"))
        FocusUI(button, Then(&ZuTutorialUI_NickNameItemGuide::_Step_3, 0.5f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_NickNameItemGuide::_Step_3() {
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (!screens) return;
    // The callback may come after this step has returned, so it holds a reference and casts it
    // again instead of keeping the bare pointer. The entry is then looked up by the item's name
    // under the collection screen, and that object is focused.
    auto focus = [self = pf::Ref<ZuTutorialUI>(this)](pf::SceneObject* item) {
        auto* guide = dynamic_cast<ZuTutorialUI_NickNameItemGuide*>(self.Get());
        if (!guide || !item) return;
        pf::SceneObject* collection = guide->ScreenObject(ZuE_UI_SCENE::L_Collection);
        if (pf::SceneObject* entry = guide->FindUnder(collection, item->Name()))
            guide->FocusUI(entry, guide->Then(&ZuTutorialUI_NickNameItemGuide::_Step_4, 0.3f), E_DIRECTION::Top, 0.f,
                           0.f);
    };
    // On false the callback is not called, so nothing else would carry the guide on or end it.
    if (!screens->MoveCollectionTo(kTicketProductName, focus))
        Abandon("the collection holds no nickname-change ticket");
}

void ZuTutorialUI_NickNameItemGuide::_Step_4() {
    Say({Message("item_nickchange_lobby_guide_003"), Message("item_nickchange_lobby_guide_004"),
         Message("item_nickchange_lobby_guide_005")},
        Finish());
}

// --- the combat-training guide ---

void ZuTutorialUI_CombatTrainingGuide::_Awake() { StartAt(*this, &ZuTutorialUI_CombatTrainingGuide::_Step_1); }

// Missing player data counts as untrained. With 0 experience the guide runs, with 1 it is passed
// over.
bool ZuTutorialUI_CombatTrainingGuide::_SkipCondition() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() && player->p_user()->researcherExp > 0;
}

// With no messages in this guide, each press is the only link to the next step. The null root
// makes FindUI search by name without a screen to start from.
void ZuTutorialUI_CombatTrainingGuide::_Step_1() {
    if (pf::SceneObject* button = FindUI(nullptr, "Btn_GameReady"))
        FocusUI(button, Then(&ZuTutorialUI_CombatTrainingGuide::_Step_2, 0.3f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_CombatTrainingGuide::_Step_2() {
    if (pf::SceneObject* tab = FindUI(nullptr, "UIL_Tab_03"))
        FocusUI(tab, Then(&ZuTutorialUI_CombatTrainingGuide::_Step_3, 0.3f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_CombatTrainingGuide::_Step_3() {
    if (pf::SceneObject* button = FindUI(nullptr, "Btn_Combat")) FocusUI(button, Finish(), E_DIRECTION::Top, 0.f, 0.f);
}
