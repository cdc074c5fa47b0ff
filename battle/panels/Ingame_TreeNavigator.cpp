/*
 * Builds the navigator's parts and keeps them in step with the chosen target. A pick enters at
 * OnClickTarget, which hands it to the model in targetingNavi; the model reports back through
 * UpdateMaterials, and that one method refreshes the description, the target list and the material
 * list. The stored recipe is the shared state: IsExistTarget reads it, and
 * NavigatorTreeListPanel::Open refuses to unfold without it. Control also runs the other way,
 * since the fold panel finds the navigator through inst() to switch the swap button. Init has to
 * run before a pick, as it creates the model.
 */
#include "battle/panels/Ingame_TreeNavigator.h"

#include <algorithm>
#include <utility>

#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/NavigatorMatch.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/panels/NavigatorTreeEntries.h"
#include "core/app/BackKeyControl.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

constexpr float kNaviButtonsY = 145.f;
constexpr float kNaviSelectX = -500.f;
constexpr float kNaviSwapX = -320.f;
constexpr int kNaviButtonDepth = 5;
constexpr float kNaviListX = -420.f;
constexpr float kNaviListY = 15.f;

// Switches the whole object rather than the one component; a null part is ignored, so callers can
// pass a reference that was never found.
void Show(pf::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

} // namespace

// ---- NavigatorTargetDesc ----

void NavigatorTargetDesc::Awake() { ZuObjectFinder::FindComponent(gameObject(), "desc", desc, false); }

// A copy's parts are the copy's own (a found part is kept, never looked up again).
void NavigatorTargetDesc::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(desc, remap);
}

void NavigatorTargetDesc::SetDesc(const std::string& text) {
    if (desc) desc->SetText(text);
}

std::string NavigatorTargetDesc::Desc() const { return desc ? desc->Text() : std::string(); }

// ---- NavigatorTreeListPanel ----

void NavigatorTreeListPanel::Awake() {
    ZuObjectFinder::FindComponent(gameObject(), "MaterialList", materialList, false);
    if (pf::SceneObject* found = ZuObjectFinder::FindChild(gameObject(), "Arrow"))
        arrow = pf::Ref<pf::Transform>(found->transform());
}

// Each reference found in Awake needs its line here. Without it a cloned panel would go on folding
// the list and turning the arrow of the object it was copied from.
void NavigatorTreeListPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(materialList, remap);
    pf::RemapClonedRef(arrow, remap);
}

void NavigatorTreeListPanel::Init() {
    if (materialList) materialList->Init();
}

void NavigatorTreeListPanel::UpdateMaterials(const NavigatorTreeRecipe& recipe) {
    if (materialList) materialList->UpdateMaterials(recipe);
}

void NavigatorTreeListPanel::UpdateCurrentMap() {
    // An area change can come before the first recipe; the list is redrawn only when the last
    // recipe has a material list.
    if (materialList && materialList->LatestRecipe() && materialList->LatestRecipe()->materials)
        materialList->UpdateCurrentMap();
}

// Without a target it returns before touching status, so the fold button's next click tries to
// open again instead of closing.
void NavigatorTreeListPanel::Open() {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
    if (!navigator || !navigator->IsExistTarget()) return;
    status = Status::Opened;
    Show(materialList.Get(), true);
    if (materialList) materialList->Open();
    if (arrow) arrow->SetLocalScale(pf::Vector3{1.f, -1.f, 1.f});
    navigator->EnableNaviSwapBtn(true);
}

void NavigatorTreeListPanel::Close() {
    status = Status::Closed;
    if (materialList) materialList->Close();
    Show(materialList.Get(), false);
    if (arrow) arrow->SetLocalScale(pf::Vector3{1.f, 1.f, 1.f});
    if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst()) navigator->EnableNaviSwapBtn(false);
}

void NavigatorTreeListPanel::OnClickFoldButton() {
    if (status == Status::Closed)
        Open();
    else
        Close();
}

// ---- Ingame_TreeNavigator ----

void Ingame_TreeNavigator::BuildTemplate(pf::SceneObject& root) {
    // The child names are lookup keys: _OnCreate, InitSwapBtn and the parts' Awake methods find
    // them by these strings, so a rename has to be made in both places.
    root.AddComponent<pf::ui::Widget>();
    pf::SceneObject* desc = pf::CreateChild(root, "TargetDesc", pf::TemplateRoot::UI);
    pf::CreateChild(*desc, "desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Added after its label, so the label is there whenever Awake looks for it. The list, the
    // frame and the root follow the same order: children first, then the component that searches
    // them.
    desc->AddComponent<NavigatorTargetDesc>();

    // The navigator's frame, and the button that opens the target list.
    pf::CreateChild(root, "panel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // The navigator's tab shows at the left of the field picture, under the
    // top bar and the emoji row: its two buttons side by side over the
    // material list, which ends above the portrait.
    pf::SceneObject* target =
        dw::templates::Place(root, "target", kNaviSelectX, kNaviButtonsY, pf::TemplateRoot::UI);
    pf::SceneObject* select = dw::templates::Hit<pf::ui::Sprite>(*target, "btn_select", 0.f, 0.f, 180, 60,
                                                                 kNaviButtonDepth, pf::TemplateRoot::UI)
                                  ->gameObject();
    select->AddComponent<OvikTweenButton>();
    pf::CreateChild(*select, "btn_select_bg", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();

    pf::SceneObject* list = pf::CreateChild(root, "select", pf::TemplateRoot::UI);
    NavigatorTargetList::BuildTemplate(*list);
    list->AddComponent<NavigatorTargetList>();
    list->SetActive(false);

    pf::SceneObject* frame = dw::templates::Place(root, "ListPanel", kNaviListX, kNaviListY, pf::TemplateRoot::UI);
    pf::CreateChild(*frame, "Arrow", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* entries = pf::CreateChild(*frame, "MaterialList", pf::TemplateRoot::UI);
    NavigatorTreeEntries::BuildTemplate(*entries);
    entries->AddComponent<NavigatorTreeEntries>();
    // Hidden to agree with the panel's initial Status::Closed; otherwise the first fold click
    // would open a list that already shows.
    entries->SetActive(false);
    frame->AddComponent<NavigatorTreeListPanel>();

    pf::SceneObject* swap = dw::templates::Hit<pf::ui::Sprite>(root, "Btn_SwapNavi", kNaviSwapX, kNaviButtonsY, 120, 60,
                                                               kNaviButtonDepth, pf::TemplateRoot::UI)
                                ->gameObject();
    swap->AddComponent<OvikTweenButton>();

    root.AddComponent<Ingame_TreeNavigator>();
}

// Leaves out targetingNavi: a unique_ptr cannot be copied, and the model's callback holds the
// `this` of the navigator that made it. The copy starts without a model and gets its own in Init.
Ingame_TreeNavigator::Ingame_TreeNavigator(const Ingame_TreeNavigator& other)
    : ComponentInstance<Ingame_TreeNavigator>(other),
      dw::IBackKeyTarget(other),
      targetDesc(other.targetDesc),
      targetSelectList(other.targetSelectList),
      listPanel(other.listPanel),
      recipe(other.recipe),
      isPickableTarget(other.isPickableTarget),
      isStackableTarget(other.isStackableTarget),
      _naviSwapBtn(other._naviSwapBtn) {}

// The copy constructor takes over the source's references as they are; this step turns them to the
// copy's own parts, so a new pf::Ref member has to be added in both.
void Ingame_TreeNavigator::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ComponentInstance<Ingame_TreeNavigator>::RemapClonedReferences(remap);
    pf::RemapClonedRef(targetDesc, remap);
    pf::RemapClonedRef(targetSelectList, remap);
    pf::RemapClonedRef(listPanel, remap);
    pf::RemapClonedRef(_naviSwapBtn, remap);
}

void Ingame_TreeNavigator::_OnCreate() {
    ZuObjectFinder::FindComponent(gameObject(), "TargetDesc", targetDesc, false);
    ZuObjectFinder::FindComponent(gameObject(), "select", targetSelectList, false);
    if (pf::Transform* open = transform()->Find("target/btn_select"))
        if (auto* button = open->gameObject()->GetComponent<OvikTweenButton>())
            button->SetClickCallback(pf::ui::EventDelegate([this] { OnOpenSelectPanel(); }));
    ZuObjectFinder::FindComponent(gameObject(), "ListPanel", listPanel, false);
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::TreeNavigatorTargetSelect, this, this);
}

void Ingame_TreeNavigator::Init() {
    // When Init runs again the model is kept: a new one would start without the target already
    // picked. The callback may hold `this` because the model is owned by this object.
    if (!targetingNavi) {
        targetingNavi = std::make_unique<TreeNavigator>(
            [this](const NavigatorTreeRecipe& next, bool isChangedTarget) { UpdateMaterials(next, isChangedTarget); });
        if (targetDesc) targetDesc->SetDesc(LocalizationDB::Dynamic("도감에서 목표를 선택해주세요."));
    }
    if (listPanel) listPanel->Init();
    InitSwapBtn();
}

void Ingame_TreeNavigator::InitSwapBtn() {
    if (!ZuObjectFinder::FindComponent(gameObject(), "Btn_SwapNavi", _naviSwapBtn, false)) return;
    _naviSwapBtn->SetClickCallback(pf::ui::EventDelegate([this] { OnClick_Btn_SwapNavi(); }));
    EnableNaviSwapBtn(false);
}

// The button is looked up here too, because folding the list can lead here before InitSwapBtn has
// run; a part already found is kept.
void Ingame_TreeNavigator::EnableNaviSwapBtn(bool enable) {
    if (!ZuObjectFinder::FindComponent(gameObject(), "Btn_SwapNavi", _naviSwapBtn, false)) return;
    dw::battleui::SwitchTweenButton(*_naviSwapBtn, enable, true);
}

void Ingame_TreeNavigator::UpdateMaterials(const NavigatorTreeRecipe& next, bool isChangedTarget) {
    // Has to come first: listPanel->Open below asks IsExistTarget, which reads this recipe. Stored
    // later, the first pick would find no target and the list would stay shut.
    recipe = next;
    // The model gives no list once a target that does not stack is held:
    // the target is reached, and the player picks the next one.
    if (!next.isPickableTarget && (!next.materials || next.materials->empty())) {
        ClearTarget();
        return;
    }
    // Opened for a new target only, so a plain refresh does not unfold a list the player has
    // closed.
    if (isChangedTarget && listPanel) listPanel->Open();

    const ItemData* target = navigator::ItemRow(next.targetItem);
    if (targetDesc)
        targetDesc->SetDesc(
            pf::Format("{0} : {1}", LocalizationDB::Dynamic("목표"), target ? target->itemName : std::string()));
    if (targetSelectList) {
        targetSelectList->selectedItemCode = next.targetItem;
        if (targetSelectList->gameObject()->ActiveInHierarchy()) targetSelectList->UpdateIconState();
    }
    if (listPanel) listPanel->UpdateMaterials(next);
}

// Also the end of a reached target, when UpdateMaterials calls it from the model's own callback.
// Resetting recipe makes IsExistTarget false, so the list cannot be unfolded until the next report
// stores a recipe.
void Ingame_TreeNavigator::ClearTarget() {
    if (targetDesc) targetDesc->SetDesc(LocalizationDB::Dynamic("다른 목표를 선택해주세요."));
    if (targetSelectList) targetSelectList->selectedItemCode = 0;
    if (targetingNavi) targetingNavi->RemoveTarget();
    if (listPanel) listPanel->Close();
    recipe.reset();
    EnableNaviSwapBtn(false);
}

void Ingame_TreeNavigator::OnClickTarget(std::int32_t itemCode) {
    const ItemData* row = navigator::ItemRow(itemCode);
    if (!row) return;
    if (!targetingNavi) {
        ZuLogger::LogError("[Ingame_TreeNavigator.OnClickTarget] the navigator is not set up yet");
        return;
    }
    // Pickable means the item has no recipe in the current map type. The model is given this flag,
    // and UpdateMaterials tests the recipe's flag of the same name: an empty material list ends a
    // craftable target, while a pickable one with the same empty list stays.
    isPickableTarget = !row->IsExsitMaterial(navigator::CurrentMapType());
    isStackableTarget = row->IsStackableItem();
    targetingNavi->SetTargetItem(itemCode, isPickableTarget, isStackableTarget);
}

bool Ingame_TreeNavigator::IsExistTarget() const { return recipe && recipe->targetItem != 0; }

bool Ingame_TreeNavigator::IsTarget(std::int32_t code) const { return IsExistTarget() && recipe->targetItem == code; }

bool Ingame_TreeNavigator::IsMaterial(std::int32_t code) const {
    if (!IsExistTarget() || !recipe->materials) return false;
    const auto& lines = *recipe->materials;
    return std::any_of(lines.begin(), lines.end(),
                       [code](const NaviTreeItem& line) { return line.item && line.item->code == code; });
}

void Ingame_TreeNavigator::OnOpenSelectPanel() {
    Show(targetSelectList.Get(), true);
    if (IsExistTarget() && listPanel) listPanel->Open();
}

void Ingame_TreeNavigator::OnOpenMaterialList() {
    if (!IsExistTarget()) {
        OnOpenSelectPanel();
        return;
    }
    if (listPanel) listPanel->Open();
}

bool Ingame_TreeNavigator::IsOpendTargetSelectPanel() const {
    // ActiveSelf is the list's own switch and stays true while a parent is hidden, unlike the
    // ActiveInHierarchy test in UpdateMaterials, which asks whether the list is really showing.
    return targetSelectList && targetSelectList->gameObject()->ActiveSelf();
}

void Ingame_TreeNavigator::CloseTargetSelectPanel() {
    if (targetSelectList) targetSelectList->OnClckClose();
}

void Ingame_TreeNavigator::OnClick_Btn_SwapNavi() {
    if (listPanel && listPanel->materialList) listPanel->materialList->ChangeNaviType();
}

void Ingame_TreeNavigator::UpdateCurrentMap() {
    if (listPanel) listPanel->UpdateCurrentMap();
}

// The back key is claimed only while the target list is open. The kind is ignored, since _OnCreate
// registers a single one.
bool Ingame_TreeNavigator::IsBackKeyActive(dw::BackKeyTarget) const { return IsOpendTargetSelectPanel(); }

void Ingame_TreeNavigator::OnBackKey(dw::BackKeyTarget) { CloseTargetSelectPanel(); }
