// The prologue's steps: each shows one thing, waits for the one answer it
// accepts, applies the scripted effects and names the step that follows.
#include <cstdio>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/CharInfoEquipItem.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_CharInfoParts.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/BloodEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ItemBaseStat.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"
#include "tutorial/prologue/ZuTutorialUI_Prologue.h"
#include "tutorial/prologue/ZuTutorialUI_ProloguePanels.h"

using namespace Duskwarden::Model;
using Self = ZuTutorialUI_Prologue;
using Event = ZuTutorialUI_Prologue::ZuE_EVENT_LOG_TYPE;
using Search = ZuTutorialUI_Prologue::ZuE_SEARCH_TYPE;

namespace {

using prologue_panels::PanelOf;

// Yields the HUD's scene object even before the HUD has registered itself, because PanelOf then
// looks under the main camera. It can still be null, so callers pass it through HudControl or
// FindUnder, which handle that.
pf::SceneObject* Hud() { return PanelOf<Ingame_Basic>(); }

// The HUD's controls the steps name, by their place in the HUD.
constexpr const char* kFirstAttackBtn = "CombatCommand/Button_01";
constexpr const char* kFieldBtn1 = "FieldCommand/Button_01"; // move
constexpr const char* kFieldBtn2 = "FieldCommand/Button_02"; // rest

// Readable names for the touchPanelEndActive argument. The steps pass kKeepDim where the next step
// points at another control, so the dimmer stays dark between the two; kLighten goes where a
// dialogue, a search, a wait or a scripted effect follows.
constexpr bool kKeepDim = true;
constexpr bool kLighten = false;

} // namespace

// --- helpers of the steps ---

void ZuTutorialUI_Prologue::GoTo(StepFn step, float delay) {
    // The step may start after a delay or from another object's callback, so the component is held
    // by a reference that is tested again at that moment; if it is gone, nothing runs.
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    NextStep(
        [self, step] {
            if (self) (self.Get()->*step)();
        },
        nullptr, delay);
}

// Called first in every step, before anything that can return early, so p_prologueStep names the
// step even when its control turns out to be missing.
void ZuTutorialUI_Prologue::Enter(int step) { _prologueStep = step; }

pf::SceneObject* ZuTutorialUI_Prologue::FindUnder(pf::SceneObject* parent, const std::string& name) {
    // A panel that exists but lacks the child is left to FindUI, which ends the tutorial itself;
    // the branch below covers only the missing panel.
    if (parent) return FindUI(parent, name);
    // Without its panel the step cannot be shown: it ends as a missing control does, and the
    // whole scene is not searched for an object of the same name.
    ZuLogger::LogError("[ZuTutorialUI_Prologue] no panel holding \"" + name + "\"; the tutorial ends");
    // The caller still receives null after the tutorial has ended, so code that uses the result
    // directly, as OpenSlot and Step_65 do, must test it first.
    EndTutorial(nullptr);
    return nullptr;
}

// The full path is tried first because the bare name is ambiguous: both CombatCommand and
// FieldCommand hold a "Button_01".
pf::SceneObject* ZuTutorialUI_Prologue::HudControl(const char* path) {
    pf::SceneObject* hud = Hud();
    // A null parent sends this through FindUnder's error branch, so a missing HUD is logged with
    // the control's path and ends the tutorial.
    if (!hud) return FindUnder(nullptr, path);
    if (pf::Transform* at = hud ? hud->transform()->Find(path) : nullptr) return at->gameObject();
    // Not where the HUD keeps it: looked up by name, which ends the tutorial when missing too.
    const std::string_view whole(path);
    // Keeps only the part after the last slash: in "FieldCommand/Button_02" the slash is at index
    // 12, so the search is for "Button_02". A path without a slash is used whole.
    const std::size_t slash = whole.rfind('/');
    return FindUI(hud, std::string(slash == std::string_view::npos ? whole : whole.substr(slash + 1)));
}

// Builds the message keys in the order given, which is the order of the dialogue: {4, 5} gives
// "..._004" and "..._005".
std::vector<MessageInfo> ZuTutorialUI_Prologue::Dialogue(std::initializer_list<int> numbers) {
    std::vector<MessageInfo> messages;
    for (const int number : numbers) {
        // The prefix has 26 characters, so a three-digit number needs 30 bytes with the
        // terminator. Longer numbers are not cut to three digits, and any int still fits in 48.
        char key[48];
        std::snprintf(key, sizeof key, "speechbubble_char_zuzozad_%03d", number);
        messages.emplace_back(key);
    }
    return messages;
}

// The popup object is looked up at each call, so the button is taken from the popup's current
// content. The button name varies: Step_21 asks for "Btn_03", the other steps for "Btn_01".
void ZuTutorialUI_Prologue::FocusItemPopupButton(const char* button, const std::string& key, bool keepDim,
                                                 Callback then) {
    SetTargetFocusUI(FindUnder(p_goItemInfo(), button), std::move(then), key, keepDim);
}

// Opens the popup for the player by calling the HUD's own slot handler, so no tap on the ring is
// needed. Steps that follow a craft use it to show the result at once.
void ZuTutorialUI_Prologue::OpenSlot(int slot, Callback whenShown) {
    Ingame_Basic* hud = Ingame_Basic::inst();
    InventoryRotate* ring = InventoryRotate::Instance();
    // The name is built from a single digit, slot 4 giving "Inven_04". Without the ring the null
    // parent makes FindUnder end the tutorial.
    pf::SceneObject* target = FindUnder(ring ? ring->gameObject() : nullptr, "Inven_0" + std::to_string(slot));
    if (!target || !hud) return;
    hud->OnClickHaveItem(target);
    // The wait starts after the click that opens the popup. Focus copies of the popup's buttons
    // belong in whenShown, because only then is the popup fully opaque.
    WaitActiveSceneObject(p_goItemInfo(), true, std::move(whenShown));
}

// The two values live in two places, the player's state and the figures on the HUD, and both are
// written here so they agree. Either one is skipped when it does not exist.
void ZuTutorialUI_Prologue::SetOffenceAndDefence(float offence, float defence) {
    if (PlayerContext* player = Ingame::LivePlayer()) player->UpdateOffenceAndDeffence(offence, defence);
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->UpdateBattleAbility(offence, defence);
}

// Writes into whichever weapon is equipped at the moment of the call, so it has to come after the
// equipping and not before. With no player, no equipment or no weapon nothing changes.
void ZuTutorialUI_Prologue::SetEquippedWeaponOffence(float offence) {
    PlayerContext* player = Ingame::LivePlayer();
    if (!player || !player->equipments) return;
    if (FieldItem* weapon = player->equipments->GetEquipItem(ItemType::WEAPON)) weapon->offence = offence;
}

void ZuTutorialUI_Prologue::WaitForMap(StepFn next) {
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    // Hides the step's focus copy and guide while the map opens, so the player cannot tap the move
    // button's copy a second time during the wait.
    if (pf::SceneObject* step = p_goStep()) step->SetActive(false);
    // The map may never have been shown before, in which case PanelOf returns its waiting object
    // under the camera, and the poll watches that object become active.
    WaitActiveSceneObject(PanelOf<Ingame_MiniMap>(), true, [self, next] {
        if (self) self->GoTo(next, 0);
    });
}

// --- first match: search, take, fight, move, rest, use, discard ---

void ZuTutorialUI_Prologue::Step_1() {
    Enter(1);
    if (EffectManager* effects = EffectManager::inst()) effects->SetMuteSound(false);
    // The item must be placed before the search area can be tapped, because the tap runs the HUD's
    // search at once and that search plays what the job holds. The same order holds in every
    // search step.
    _job.AddSearchItem(51013);
    SetSearchUI(Search::FristItem, [this] {
        SetTrackEvent(Event::Play1FirstSearch);
        GoTo(&Self::Step_2, 0.3f);
    }, "ingame_guide_001");
}

void ZuTutorialUI_Prologue::Step_2() {
    Enter(2);
    // Step_1 leaves 0.3 s between the search and this step so that the popup of the found item is
    // there to be pointed into.
    FocusItemPopupButton("Btn_01", "ingame_guide_002", kLighten, [this] {
        SetTrackEvent(Event::Play1FirstInventory);
        GoTo(&Self::Step_3, 0);
    });
}

void ZuTutorialUI_Prologue::Step_3() {
    Enter(3);
    SetMessageBoxUI(Dialogue({1}), [this] { GoTo(&Self::Step_4, 0); });
}

// Asks nothing of the player: the enemy's hit plays and the next step follows by time alone, two
// seconds later. Step_8 and Step_61 work the same way.
void ZuTutorialUI_Prologue::Step_4() {
    Enter(4);
    ShowEnemyAttack(30);
    GoTo(&Self::Step_5, 2.f);
}

void ZuTutorialUI_Prologue::Step_5() {
    Enter(5);
    SetMessageBoxUI(Dialogue({2}), [this] { GoTo(&Self::Step_6, 0); });
}

void ZuTutorialUI_Prologue::Step_6() {
    Enter(6);
    _job.AddSearchEnemy(ENEMY_NAME);
    // The longer delay of 2.5 s lets the encounter appear before Step_7 points at the attack
    // button.
    SetSearchUI(Search::Enemy, [this] { GoTo(&Self::Step_7, 2.5f); }, "ingame_guide_003");
}

void ZuTutorialUI_Prologue::Step_7() {
    Enter(7);
    // The attack is prepared before the button can be tapped; ShowPlayerAttack in the tap then
    // plays what was stored here.
    _job.SetPlayerAttackInfo(ENEMY_NAME, 20, false);
    SetTargetFocusUI(HudControl(kFirstAttackBtn), [this] {
        SetTrackEvent(Event::Play1FirstAttack);
        _job.ShowPlayerAttack();
        if (PlayerContext* player = Ingame::LivePlayer()) {
            // The prologue's three attacks write fixed results, not increments worked out from the
            // fight: experience 0.2, 0.4 and 0.6 at level 6, and familiarity 71, 72 and 73.
            // Changing one means keeping the series rising.
            player->UpdateLevelAndExp(6, 0.2f);
            player->UpdateFamiliarity(ZuE_WEAPON_TYPE::PUNCH, 71);
        }
        GoTo(&Self::Step_8, 2.f);
    }, "ingame_guide_004", kLighten);
}

void ZuTutorialUI_Prologue::Step_8() {
    Enter(8);
    ShowEnemyAttack(30);
    GoTo(&Self::Step_9, 2.f);
}

void ZuTutorialUI_Prologue::Step_9() {
    Enter(9);
    SetMessageBoxUI(Dialogue({3}), [this] { GoTo(&Self::Step_10, 0); });
}

void ZuTutorialUI_Prologue::Step_10() {
    Enter(10);
    // The empty key leaves this step without a guide line. The next step is not named by a delay
    // here but by WaitForMap, because it needs the open map.
    SetTargetFocusUI(HudControl(kFieldBtn1), [this] { WaitForMap(&Self::Step_11); }, {}, kLighten);
}

void ZuTutorialUI_Prologue::Step_11() {
    Enter(11);
    // The map's areas are children named by their number, so "17" is the only area the player can
    // choose here.
    SetTargetFocusUI(FindUnder(PanelOf<Ingame_MiniMap>(), "17"), [this] {
        // No server charges for the move, so the script passes the stamina change itself; Step_47
        // does the same for the second move.
        SetStamina(-5);
        GoTo(&Self::Step_12, 2.f);
    }, "ingame_guide_005", kLighten);
}

void ZuTutorialUI_Prologue::Step_12() {
    Enter(12);
    SetMessageBoxUI(Dialogue({4, 5}), [this] { GoTo(&Self::Step_13, 0); });
}

void ZuTutorialUI_Prologue::Step_13() {
    Enter(13);
    SetTargetFocusUI(HudControl(kFieldBtn2), [this] { GoTo(&Self::Step_14, 0.5f); }, {}, kLighten);
}

void ZuTutorialUI_Prologue::Step_14() {
    Enter(14);
    SetTargetFocusUI(FindUnder(PanelOf<Ingame_Rest>(), "Btn_02"), [this] {
        SetTrackEvent(Event::Play1FirstMoveHeal);
        // The step's objects are hidden but the step is not over: the player watches the health
        // rise with only the guide line shown, until the wait below calls back.
        if (pf::SceneObject* step = p_goStep()) step->SetActive(false);
        SetSystemMessage("ingame_guide_006");
        // The wait begins at the tap on the rest button and not at the step's start, and its
        // callback is the only way on to Step_15.
        StartRoutine(WaitHeali(60, [this] {
            // The script closes the rest itself once health reaches 60: it ends the casting
            // display and finishes the blood effect, so neither is still running when the dialogue
            // of Step_15 opens.
            if (CastingUI* casting = CastingUI::Instance()) casting->OnEnd();
            if (BloodEffect* blood = BloodEffect::inst()) blood->onfinishedFadeOut();
            GoTo(&Self::Step_15, 0);
        }), "WaitHeali");
    }, "ingame_guide_006", kLighten);
}

void ZuTutorialUI_Prologue::Step_15() {
    Enter(15);
    SetMessageBoxUI(Dialogue({6, 7, 8}), [this] { GoTo(&Self::Step_16, 0); });
}

void ZuTutorialUI_Prologue::Step_16() {
    Enter(16);
    // Tapping the copied slot opens the item popup, and the 0.3 s gives it time to appear before
    // Step_17 points at its button. Steps 25, 34 and 50 use the same pair of slot and delay.
    SetInvenTargetFocusUI(2, [this] { GoTo(&Self::Step_17, 0.3f); }, "ingame_guide_007");
}

void ZuTutorialUI_Prologue::Step_17() {
    Enter(17);
    FocusItemPopupButton("Btn_01", "ingame_guide_007", kLighten, [this] { GoTo(&Self::Step_18, 0); });
}

void ZuTutorialUI_Prologue::Step_18() {
    Enter(18);
    SetMessageBoxUI(Dialogue({9, 10}), [this] { GoTo(&Self::Step_19, 0); });
}

void ZuTutorialUI_Prologue::Step_19() {
    Enter(19);
    _job.AddSearchItem(51012);
    SetSearchUI(Search::Item, [this] { GoTo(&Self::Step_20, 0.3f); }, "ingame_guide_008");
}

void ZuTutorialUI_Prologue::Step_20() {
    Enter(20);
    // The popup of the item just found stays open behind the dialogue, and keeping the dimmer dark
    // carries over to Step_21, which points into that popup.
    SetProfileMessageBoxUI(Dialogue({11, 12}), [this] { GoTo(&Self::Step_21, 0.3f); }, kKeepDim);
}

void ZuTutorialUI_Prologue::Step_21() {
    Enter(21);
    FocusItemPopupButton("Btn_03", "ingame_guide_009", kLighten, [this] { GoTo(&Self::Step_22, 0); });
}

void ZuTutorialUI_Prologue::Step_22() {
    Enter(22);
    _job.AddSearchItem(51010);
    SetSearchUI(Search::Item, [this] { GoTo(&Self::Step_23, 0.3f); }, "ingame_guide_010");
}

void ZuTutorialUI_Prologue::Step_23() {
    Enter(23);
    SetProfileMessageBoxUI(Dialogue({13, 14}), [this] { GoTo(&Self::Step_24, 0); }, kKeepDim);
}

void ZuTutorialUI_Prologue::Step_24() {
    Enter(24);
    FocusItemPopupButton("Btn_01", {}, kKeepDim, [this] { GoTo(&Self::Step_25, 0); });
}

// --- first match: craft, equip, character info, navigator, second area, noise ---

void ZuTutorialUI_Prologue::Step_25() {
    Enter(25);
    // Starts the crafting chain: the slot, the popup's make button, the first entry of the
    // higher-rank list, the panel's make button. Steps 34 to 37 and 50 to 53 repeat it with other
    // slots, so a change to one link usually concerns all three.
    SetInvenTargetFocusUI(4, [this] { GoTo(&Self::Step_26, 0.3f); }, "ingame_guide_011");
}

void ZuTutorialUI_Prologue::Step_26() {
    Enter(26);
    SetItemPopupMakeButtonTarget([this] { GoTo(&Self::Step_27, 0); }, "ingame_guide_012", kKeepDim);
}

void ZuTutorialUI_Prologue::Step_27() {
    Enter(27);
    SetItemMakePopupHighRankButtonTaget(1, [this] { GoTo(&Self::Step_28, 0); }, {}, kKeepDim);
}

void ZuTutorialUI_Prologue::Step_28() {
    Enter(28);
    SetItemMakePopupMakeButtonTarget([this] { GoTo(&Self::Step_29, 0.3f); }, {}, kLighten);
}

void ZuTutorialUI_Prologue::Step_29() {
    Enter(29);
    // The second craft starts from the same slot, but the script opens it, so the player begins at
    // the make button. The focus is set up inside the callback because the button has to be
    // visible when it is copied.
    OpenSlot(4, [this] {
        SetItemPopupMakeButtonTarget([this] {
            SetTrackEvent(Event::Play1FirstMake);
            GoTo(&Self::Step_30, 0);
        }, "ingame_guide_013", kKeepDim);
    });
}

void ZuTutorialUI_Prologue::Step_30() {
    Enter(30);
    SetItemMakePopupHighRankButtonTaget(1, [this] { GoTo(&Self::Step_31, 0); }, {}, kKeepDim);
}

void ZuTutorialUI_Prologue::Step_31() {
    Enter(31);
    SetItemMakePopupMakeButtonTarget([this] { GoTo(&Self::Step_32, 0.3f); }, {}, kLighten);
}

void ZuTutorialUI_Prologue::Step_32() {
    Enter(32);
    OpenSlot(4, [this] {
        // Played once the popup is fully shown, so the effect for a rare item appears together
        // with the crafted item and not over the closing crafting panel.
        if (EffectManager* effects = EffectManager::inst()) effects->OnStartFindItem(ItemGrade::RARE);
        FocusItemPopupButton("Btn_01", "ingame_guide_014", kLighten, [this] { GoTo(&Self::Step_33, 0); });
    });
}

void ZuTutorialUI_Prologue::Step_33() {
    Enter(33);
    SetMessageBoxUI(Dialogue({15, 16, 17, 18}), [this] { GoTo(&Self::Step_34, 0); });
}

void ZuTutorialUI_Prologue::Step_34() {
    Enter(34);
    // The ring is turned before slot 2 is copied, so the copy is taken from the ring in its new
    // position.
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->SetInventoryPosition(2);
    SetInvenTargetFocusUI(2, [this] { GoTo(&Self::Step_35, 0.3f); }, {});
}

void ZuTutorialUI_Prologue::Step_35() {
    Enter(35);
    SetItemPopupMakeButtonTarget([this] { GoTo(&Self::Step_36, 0); }, "ingame_guide_015", kKeepDim);
}

void ZuTutorialUI_Prologue::Step_36() {
    Enter(36);
    SetItemMakePopupHighRankButtonTaget(1, [this] { GoTo(&Self::Step_37, 0); }, {}, kKeepDim);
}

void ZuTutorialUI_Prologue::Step_37() {
    Enter(37);
    SetItemMakePopupMakeButtonTarget([this] { GoTo(&Self::Step_38, 0.3f); }, {}, kLighten);
}

void ZuTutorialUI_Prologue::Step_38() {
    Enter(38);
    OpenSlot(5, [this] {
        FocusItemPopupButton("Btn_01", "ingame_guide_016", kLighten, [this] {
            // The scripted figures after equipping: 30 offence and 82 defence overall, 24 of the
            // offence on the weapon itself. Step_41 shows the same 24 as ITEM_AP, so the two must
            // be changed together.
            SetOffenceAndDefence(30, 82);
            SetEquippedWeaponOffence(24);
            GoTo(&Self::Step_39, 0);
        });
    });
}

void ZuTutorialUI_Prologue::Step_39() {
    Enter(39);
    SetMessageBoxUI(Dialogue({19, 20, 21}), [this] { GoTo(&Self::Step_40, 0); });
}

void ZuTutorialUI_Prologue::Step_40() {
    Enter(40);
    pf::SceneObject* hud = Hud();
    SetTargetFocusUI(FindUnder(hud, "SkinRenderer"), [this] { GoTo(&Self::Step_41, 0); }, "ingame_guide_017",
                     kKeepDim);
    // A second copy, this one without colliders: the status is lit up beside the character for
    // reading, while only the "SkinRenderer" copy answers a tap.
    if (pf::SceneObject* status = FocusUI(FindUnder(hud, "CharacterStatus"), true))
        if (auto* panel = status->GetComponent<pf::ui::Panel>()) {
            // Moves the copied panel to the "Top" layer and orders it there by its own depth, so
            // that panels on that layer keep the order their depths give them.
            panel->SetSortingOrder(panel->Depth());
            panel->SetSortingLayerName("Top");
        }
    // Written after the focus has been set up, so this is the last cursor position the step sets.
    SetCursorUIPosition(0, 120);
}

void ZuTutorialUI_Prologue::Step_41() {
    Enter(41);
    pf::SceneObject* info = PanelOf<Ingame_CharInfo>();
    // The stat lines are filled by hand with the scripted values. If the panel is missing this
    // part is skipped and FindUnder below ends the tutorial.
    if (auto* stats = info ? info->GetComponentInChildren<Ingame_CharInfo_Stat>(true) : nullptr)
        stats->UpdateStat({ItemBaseStat(ItemBaseAbility::ITEM_AP, 24), ItemBaseStat(ItemBaseAbility::ITEM_DP, 63),
                           ItemBaseStat(ItemBaseAbility::DMGED_BY_ONHIT, -6)});
    pf::SceneObject* copy =
        SetTargetFocusUI(FindUnder(info, "Equip_1"), [this] { GoTo(&Self::Step_42, 0); }, "ingame_guide_018", kKeepDim);
    if (!copy) return;
    const PlayerContext* player = Ingame::LivePlayer();
    // std::as_const picks the const lookup, since the weapon is only read here; the result is null
    // when nothing is equipped.
    const FieldItem* weapon =
        player && player->equipments ? std::as_const(*player->equipments).GetEquipItem(ItemType::WEAPON) : nullptr;
    // The copy has its own CharInfoEquipItem component and is filled from the equipped weapon, so
    // it shows the offence written in Step_38. Without a weapon the copy stays as it was made.
    if (auto* slot = copy->GetComponent<CharInfoEquipItem>(); slot && weapon) slot->SetItemInfo(*weapon, true);
    ZuUIManager::Instance().SetSceneObjectActive(copy, "Spr_Button", false);
}

void ZuTutorialUI_Prologue::Step_42() {
    Enter(42);
    SetItemPopupMakeButtonTarget([this] { GoTo(&Self::Step_43, 0); }, "ingame_guide_018", kKeepDim);
}

void ZuTutorialUI_Prologue::Step_43() {
    Enter(43);
    SetItemMakePopupHighRankButtonTaget(1, [this] { GoTo(&Self::Step_44, 0); }, "ingame_guide_018", kKeepDim);
}

void ZuTutorialUI_Prologue::Step_44() {
    Enter(44);
    // The tree is shown under the dialogue and cannot be tapped. Step_45 makes its own copy again,
    // because each step runs in its own step object.
    FocusMakeTreeCopy();
    SetProfileMessageBoxUI(Dialogue({22, 23}), [this] { GoTo(&Self::Step_45, 0); }, kKeepDim);
}

void ZuTutorialUI_Prologue::Step_45() {
    Enter(45);
    FocusMakeTreeCopy();
    SetTargetFocusUI(FindUnder(PanelOf<Ingame_MakeItem>(), "Btn_Target"), [this] {
        SetTrackEvent(Event::Play1FirstNavigation);
        GoTo(&Self::Step_46, 0.3f);
    }, "ingame_guide_019", kKeepDim);
}

void ZuTutorialUI_Prologue::Step_46() {
    Enter(46);
    if (Ingame* session = Ingame::inst(); session && session->game) {
        // Area 17, where the first move led, is now on the warning list, while 15, the target of
        // Step_47, is on neither list. That gives the player a reason to move, so the lists and
        // the two targets belong together.
        const std::vector<std::int32_t> restricted{11, 16, 18, 20};
        const std::vector<std::int32_t> warning{1, 3, 12, 17};
        // The lists are passed by address and end with this block, so SetFieldInfo has to be
        // finished with them when it returns.
        session->game->SetFieldInfo(&restricted, &warning, nullptr, 3);
    }
    // The navigator's copy shows the chosen target beside the move; its colliders are off.
    if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance())
        if (pf::SceneObject* copy = FocusUI(navigator->gameObject(), true)) {
            // The copied navigator is a component of its own and is initialised separately from
            // the one on the HUD.
            if (auto* navigatorCopy = copy->GetComponent<Ingame_TreeNavigator>()) navigatorCopy->Init();
            if (pf::SceneObject* panelObject = ZuObjectFinder::FindChild(copy, "panel"))
                if (auto* panel = panelObject->GetComponent<pf::ui::Panel>()) {
                    panel->SetSortingOrder(panel->Depth());
                    panel->SetSortingLayerName("Top");
                }
        }
    // The guide line "ingame_guide_020" set here is repeated by every step up to Step_53, so the
    // whole errand of moving, finding and crafting reads as one instruction.
    SetTargetFocusUI(HudControl(kFieldBtn1), [this] { WaitForMap(&Self::Step_47); }, "ingame_guide_020",
                     kLighten);
}

void ZuTutorialUI_Prologue::Step_47() {
    Enter(47);
    // Only the copy of area 15 takes a tap, which keeps the player off the restricted areas set in
    // Step_46.
    SetTargetFocusUI(FindUnder(PanelOf<Ingame_MiniMap>(), "15"), [this] {
        SetStamina(-5);
        GoTo(&Self::Step_48, 2.f);
    }, "ingame_guide_020", kLighten);
}

void ZuTutorialUI_Prologue::Step_48() {
    Enter(48);
    _job.AddSearchItem(51004);
    SetSearchUI(Search::Item, [this] { GoTo(&Self::Step_49, 0.3f); }, "ingame_guide_020");
}

void ZuTutorialUI_Prologue::Step_49() {
    Enter(49);
    FocusItemPopupButton("Btn_01", "ingame_guide_020", kKeepDim, [this] { GoTo(&Self::Step_50, 0); });
}

void ZuTutorialUI_Prologue::Step_50() {
    Enter(50);
    SetInvenTargetFocusUI(5, [this] { GoTo(&Self::Step_51, 0.3f); }, "ingame_guide_020");
}

void ZuTutorialUI_Prologue::Step_51() {
    Enter(51);
    SetItemPopupMakeButtonTarget([this] { GoTo(&Self::Step_52, 0); }, "ingame_guide_020", kKeepDim);
}

void ZuTutorialUI_Prologue::Step_52() {
    Enter(52);
    SetItemMakePopupHighRankButtonTaget(1, [this] { GoTo(&Self::Step_53, 0); }, "ingame_guide_020", kKeepDim);
}

void ZuTutorialUI_Prologue::Step_53() {
    Enter(53);
    SetItemMakePopupMakeButtonTarget([this] { GoTo(&Self::Step_54, 0.3f); }, "ingame_guide_020", kLighten);
}

void ZuTutorialUI_Prologue::Step_54() {
    Enter(54);
    OpenSlot(5, [this] {
        if (EffectManager* effects = EffectManager::inst()) effects->OnStartFindItem(ItemGrade::RARE);
        FocusItemPopupButton("Btn_01", "ingame_guide_021", kLighten, [this] {
            // The upgraded weapon raises its own offence from 24 to 36 and the total from 30 to
            // 36; defence stays at 82.
            SetOffenceAndDefence(36, 82);
            SetEquippedWeaponOffence(36);
            GoTo(&Self::Step_55, 0);
        });
    });
}

void ZuTutorialUI_Prologue::Step_55() {
    Enter(55);
    SetMessageBoxUI(Dialogue({24, 25}), [this] { GoTo(&Self::Step_56, 0); });
}

void ZuTutorialUI_Prologue::Step_56() {
    Enter(56);
    // Started before the dialogue so that the noise notice repeats every 4 s for as long as the
    // player takes to read.
    StartRoutine(StartNoisyUI(), "StartNoisyUI");
    SetMessageBoxUI(Dialogue({26, 27, 28, 29}), [this] {
        SetTrackEvent(Event::Play1End);
        SetStamina(-5);
        // Must come before the next step is queued: called later, it could stop that step's own
        // waiting along with the notices.
        StopAllRoutines();
        pf::Ref<ZuTutorialUI_Prologue> self(this);
        // Step_57 starts only from the fade's end, so the change of background happens behind it.
        // Without a fade object the step is started directly and the prologue does not stall.
        if (ZuUIT_FadeInOut* fade = p_fadeInOut())
            fade->FadeIn(0, 0.5f, [self] {
                if (self) self->GoTo(&Self::Step_57, 0);
            });
        else
            GoTo(&Self::Step_57, 0);
    });
}

// --- second story and second match: kill, loot, equip, gun shots ---

void ZuTutorialUI_Prologue::Step_57() {
    Enter(57);
    // The background and the HUD's place are two separate displays of the same area, so both are
    // set to 4.
    if (BackGroundMapEffect* background = BackGroundMapEffect::inst()) background->ChangeBackGround(4, false);
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetCurMapPlace(4);
    if (ZuUIT_FadeInOut* fade = p_fadeInOut()) fade->FadeIn(0, 0, nullptr);
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    // The second match begins from the story's end callback. The fade put up in Step_56 is
    // released only there, and Step_58 follows 0.3 s later.
    StartStory("Tutorial_2", [self] {
        if (!self) return;
        self->SetTrackEvent(Event::TutorialStory2);
        if (ZuUIT_FadeInOut* fade = self->p_fadeInOut()) fade->FadeOut(0.3f, 0.5f, nullptr);
        self->GoTo(&Self::Step_58, 0.3f);
    }, true, {});
}

void ZuTutorialUI_Prologue::Step_58() {
    Enter(58);
    SetMessageBoxUI(Dialogue({30}), [this] {
        SetTrackEvent(Event::Play2Start);
        GoTo(&Self::Step_59, 0);
    });
}

void ZuTutorialUI_Prologue::Step_59() {
    Enter(59);
    // The search copies the record: its health is set before the search.
    if (auto enemy = _job.FindEnemy(ENEMY_NAME)) enemy->health = 50;
    _job.AddSearchEnemy(ENEMY_NAME);
    SetSearchUI(Search::Enemy, [this] { GoTo(&Self::Step_60, 2.5f); }, "ingame_guide_022");
}

void ZuTutorialUI_Prologue::Step_60() {
    Enter(60);
    // The enemy enters this fight with the 50 health set in Step_59; less the 30 given here that
    // leaves 20, the value Step_62 writes for the next encounter.
    _job.SetPlayerAttackInfo(ENEMY_NAME, 30, false);
    SetTargetFocusUI(HudControl(kFirstAttackBtn), [this] {
        _job.ShowPlayerAttack();
        if (PlayerContext* player = Ingame::LivePlayer()) {
            player->UpdateLevelAndExp(6, 0.4f);
            player->UpdateFamiliarity(ZuE_WEAPON_TYPE::PUNCH, 72);
        }
        GoTo(&Self::Step_61, 2.f);
    }, {}, kLighten);
}

void ZuTutorialUI_Prologue::Step_61() {
    Enter(61);
    // Step_61 has no control to point at, so it sets the guide line directly; Step_62 then
    // continues with the same text.
    SetSystemMessage("ingame_guide_022");
    ShowEnemyAttack(30);
    GoTo(&Self::Step_62, 2.f);
}

void ZuTutorialUI_Prologue::Step_62() {
    Enter(62);
    // As in Step_59, the record is changed before AddSearchEnemy. 20 is below the 30 of the coming
    // attack, so this encounter can end the fight.
    if (auto enemy = _job.FindEnemy(ENEMY_NAME)) enemy->health = 20;
    _job.AddSearchEnemy(ENEMY_NAME);
    SetSearchUI(Search::Enemy, [this] { GoTo(&Self::Step_63, 2.5f); }, "ingame_guide_022");
}

void ZuTutorialUI_Prologue::Step_63() {
    Enter(63);
    // The last argument is true only here; the attacks of Step_7 and Step_60 pass false and leave
    // the enemy for another round.
    _job.SetPlayerAttackInfo(ENEMY_NAME, 30, true);
    SetTargetFocusUI(HudControl(kFirstAttackBtn), [this] {
        _job.ShowPlayerAttack();
        if (PlayerContext* player = Ingame::LivePlayer()) {
            player->UpdateLevelAndExp(6, 0.6f);
            player->UpdateFamiliarity(ZuE_WEAPON_TYPE::PUNCH, 73);
        }
        // No server counts the survivors, so the script writes the number shown on the HUD after
        // the last attack.
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetAliveCount(3);
        GoTo(&Self::Step_64, 2.f);
    }, {}, kLighten);
}

void ZuTutorialUI_Prologue::Step_64() {
    Enter(64);
    SetProfileMessageBoxUI(Dialogue({31, 32, 33}), [this] {
        SetTrackEvent(Event::Play2FirstBlood);
        GoTo(&Self::Step_65, 0);
    }, kKeepDim);
}

void ZuTutorialUI_Prologue::Step_65() {
    Enter(65);
    pf::SceneObject* slot = FindUnder(PanelOf<Ingame_Corpse>(), "Inven_04");
    if (!slot) return;
    // The original slot is hidden so that only its focus copy is seen; the tap shows it again. Any
    // new way out of this step must restore it too.
    slot->SetActive(false);
    // The tap comes at an unknown later time and the corpse panel may be gone by then, so the slot
    // is held by a reference and tested before use.
    pf::Ref<pf::SceneObject> source(slot);
    pf::SceneObject* copy = SetTargetFocusUI(slot, [this, source] {
        if (source) source->SetActive(true);
        GoTo(&Self::Step_66, 0);
    }, "ingame_guide_023", kKeepDim);
    // The copy is set back to full size, whatever scale it got when it was made and placed under
    // the step.
    if (copy) copy->transform()->SetLocalScale(pf::Vector3(1, 1, 1));
}

void ZuTutorialUI_Prologue::Step_66() {
    Enter(66);
    SetTargetFocusUI(FindUnder(PanelOf<Ingame_Corpse>(), "btn_Get"), [this] { GoTo(&Self::Step_67, 0.3f); },
                     "ingame_guide_023", kLighten);
}

void ZuTutorialUI_Prologue::Step_67() {
    Enter(67);
    SetInvenTargetFocusUI(5, [this] { GoTo(&Self::Step_68, 0.3f); }, "ingame_guide_023");
}

void ZuTutorialUI_Prologue::Step_68() {
    Enter(68);
    // The popup is opened through OpenSlot, so the equip button is pointed at only once the popup
    // is fully opaque and not after a fixed delay.
    OpenSlot(5, [this] {
        FocusItemPopupButton("Btn_01", "ingame_guide_023", kLighten, [this] {
            // The looted item adds 12 defence, 82 to 94; the offence repeats the 36 from Step_54
            // because both values are always written together.
            SetOffenceAndDefence(36, 94);
            GoTo(&Self::Step_69, 0);
        });
    });
}

void ZuTutorialUI_Prologue::Step_69() {
    Enter(69);
    SetMessageBoxUI(Dialogue({34}), [this] {
        SetTrackEvent(Event::Play2FirstRouting);
        GoTo(&Self::Step_70, 0);
    });
}

void ZuTutorialUI_Prologue::Step_70() {
    Enter(70);
    // Same pattern as Step_56: the shots repeat while the dialogue is read, and the dialogue's end
    // stops them before Step_71 is queued.
    StartRoutine(StartGunShotUI(), "StartGunShotUI");
    SetMessageBoxUI(Dialogue({35, 36, 37}), [this] {
        SetTrackEvent(Event::Play2End);
        StopAllRoutines();
        GoTo(&Self::Step_71, 0);
    });
}

// --- third story and end ---

void ZuTutorialUI_Prologue::Step_71() {
    Enter(71);
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    // Kept as one callable so that the fade's end and the case without a fade start the same
    // story. It runs later, so it tests the component itself, and the story's end tests it again
    // before finishing the prologue.
    const auto third = [self] {
        if (!self) return;
        self->StartStory("Tutorial_3", [self] {
            if (self) self->FinishPrologue();
        }, false, {});
    };
    if (ZuUIT_FadeInOut* fade = p_fadeInOut())
        fade->FadeIn(0, 0.5f, third);
    else
        third();
}
