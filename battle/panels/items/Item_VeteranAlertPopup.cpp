/*
 * Asks the player to confirm before a weapon is equipped in spite of low mastery. Build lays out
 * the child objects, and Init must run after it, because it looks those children up by path, wires
 * the two buttons and hides the popup. SetupPopup shows the popup with fresh mastery values and
 * keeps the caller's equip action in ApplyCallBack. Either button ends the showing: apply takes
 * that action out and runs it, cancel drops it, and both hide the popup through ClosedPopup. A
 * separate callback reports a confirmed warning to the practice tutorial.
 */
#include "battle/panels/items/Item_VeteranAlertPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/panels/items/ItemMastery.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

constexpr int kPracticeTutorialMode = 60;

// The text database's keys, byte for byte (the \n are backslash and n).
constexpr const char* kTopKey =
    R"(인게임안내문구1_"[B70000]{0}[-] 계열의 숙련도가 낮아 장착 시 공격력에 패널티를 받습니다\n\n그래도 장착하시겠습니까?")";
constexpr const char* kBottomKey = R"(인게임안내문구2_"현재 캐릭터에 적합한 숙련도는 [D8B31E]{0}[-] 입니다.")";

// Gives null both when the path is not found and when the object there has no label, so callers
// need one test for the two cases.
pf::ui::Label* LabelAt(pf::SceneObject& root, const char* path) {
    pf::Transform* at = root.transform()->Find(path);
    return at ? at->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
}

// The answer buttons side by side under the question, above the item
// popup's own buttons (depth 10) and clear of their row at its bottom.
constexpr float kVeteranAnswerX = 120.f;
constexpr float kVeteranAnswerY = -100.f;
constexpr int kVeteranAnswerDepth = 20;

} // namespace

MasteryInformation::MasteryInformation(Duskwarden::Model::ZuE_WEAPON_TYPE type) : weaponType(type) {
    RefreshMasteryInformation();
}

void MasteryInformation::RefreshMasteryInformation() { veteranGrade = item_mastery::Familiarity(weaponType); }

Item_VeteranAlertPopup& Item_VeteranAlertPopup::Build(pf::SceneObject& root) {
    pf::CreateChild(root, "TopLabel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "BottomLabel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* dim = pf::CreateChild(root, "Alert_BG_Panel", pf::TemplateRoot::UI);
    pf::CreateChild(*dim, "Alert_BG", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    dw::templates::Button(root, "Btn_Apply", -kVeteranAnswerX, kVeteranAnswerY, kVeteranAnswerDepth, false);
    dw::templates::Button(root, "Btn_Cancel", kVeteranAnswerX, kVeteranAnswerY, kVeteranAnswerDepth, false);
    return *root.AddComponent<Item_VeteranAlertPopup>();
}

void Item_VeteranAlertPopup::Init() {
    // A found TopLabel marks the popup as set up, so a second call neither wires the buttons again
    // nor hides a popup that is being shown.
    if (TopLabel) return;
    pf::SceneObject& root = *gameObject();
    TopLabel = LabelAt(root, "TopLabel");
    BottomLabel = LabelAt(root, "BottomLabel");
    if (pf::Transform* dim = root.transform()->Find("Alert_BG_Panel/Alert_BG")) AlertBGPanel = dim->gameObject();
    ZuUIButton::EventClick(&root, "Btn_Apply", [this] { OnClickApply(); });
    ZuUIButton::EventClick(&root, "Btn_Cancel", [this] { OnClickCancle(); });
    ClosedPopup();
}

bool Item_VeteranAlertPopup::IsShown() const { return gameObject()->ActiveSelf(); }

// Does not test the item's mastery itself, so the caller decides when a warning is due. The item
// is read for its type name during the call and is not kept.
void Item_VeteranAlertPopup::SetupPopup(Action onApply, const ItemData& item) {
    // The values date from the popup's creation or its last showing; without this step the
    // suggestions could miss mastery gained since then.
    for (MasteryInformation& info : MasteryInfo) info.RefreshMasteryInformation();
    gameObject()->SetActive(true);
    if (pf::SceneObject* dim = AlertBGPanel.Get()) dim->SetActive(true);
    ApplyCallBack = std::move(onApply);

    if (pf::ui::Label* top = TopLabel.Get())
        top->SetText(LocalizationDB::StringFormat(kTopKey, pf::Format("[{0}]", item.GetItemTypeName())));

    // The suited types, the best first; equal values keep the table's order.
    std::vector<const MasteryInformation*> suited;
    for (const MasteryInformation& info : MasteryInfo)
        if (!item_mastery::IsLowest(info.veteranGrade)) suited.push_back(&info);
    // With THROW at 3, BOW at 3 and GUN at 5 the order becomes GUN, THROW, BOW, as THROW stands
    // before BOW in MasteryInfo.
    std::stable_sort(suited.begin(), suited.end(), [](const MasteryInformation* a, const MasteryInformation* b) {
        return a->veteranGrade > b->veteranGrade;
    });
    std::string names;
    for (const MasteryInformation* info : suited) {
        if (!names.empty()) names += ", ";
        names += Duskwarden::Model::WeaponTypeExtension::GetName(info->weaponType);
    }
    // When no type is above the lowest mastery, names is still empty and the text shows "[]".
    if (pf::ui::Label* bottom = BottomLabel.Get())
        bottom->SetText(LocalizationDB::StringFormat(kBottomKey, "[" + names + "]"));
}

void Item_VeteranAlertPopup::OnClickApply() {
    // Taken out first: the equip may open this warning again for another item.
    Action apply = std::move(ApplyCallBack);
    // A moved-from std::function is left in an unspecified state, so the explicit null is what
    // guarantees that a second click runs nothing.
    ApplyCallBack = nullptr;
    if (apply) apply();
    ClosedPopup();
    // This callback is not cleared, so each later confirmation in the tutorial runs it again;
    // testing the mode once more keeps a stored one silent elsewhere.
    if (InPracticeTutorial() && battlePractice_warningMastery_cb) battlePractice_warningMastery_cb();
}

void Item_VeteranAlertPopup::OnClickCancle() {
    ApplyCallBack = nullptr;
    ClosedPopup();
}

void Item_VeteranAlertPopup::ClosedPopup() {
    if (pf::SceneObject* dim = AlertBGPanel.Get()) dim->SetActive(false);
    gameObject()->SetActive(false);
}

void Item_VeteranAlertPopup::SetBattlePracticeWarningMasteryCallback(Action action) {
    // Outside the tutorial the action is dropped and an earlier one stays stored, so the session's
    // mode must be set before this call.
    if (InPracticeTutorial()) battlePractice_warningMastery_cb = std::move(action);
}

bool Item_VeteranAlertPopup::InPracticeTutorial() {
    const Ingame* session = Ingame::inst();
    return session && session->game && session->game->mode == kPracticeTutorialMode;
}
