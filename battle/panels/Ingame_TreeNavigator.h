#pragma once
// The battle HUD's guide to one chosen crafting target: the player picks a
// target in the target list, the navigator model works out the target's
// material tree against what the player holds, and the panel shows it in a
// foldable material list under a one-line description naming the target.
// Other panels ask it whether an item is the target or one of its materials
// (to tag them); the area changes tell it to redraw.
//
// States: no target (the description asks for one, the list closed, the
// swap button off); a target (the list opens once, the description names
// the target, the swap button is on while the list is open). A target that
// does not stack and is not looked for in areas is dropped as soon as it is
// held (the model then gives no list) and the player is asked for another.
//
// Parts ("UI/Ingame_TreeNavigator"): "TargetDesc" (NavigatorTargetDesc,
// label "desc"), the frame "panel", the button "target/btn_select" (with
// "btn_select_bg") that opens the target list, "select" (the target list
// NavigatorTargetList, hidden),
// "ListPanel" (NavigatorTreeListPanel: "Arrow" and "MaterialList", the
// NavigatorTreeEntries) and the tween button "Btn_SwapNavi".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/panels/TreeNavigator.h"
#include "core/Hooks.h"
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class NavigatorTargetList;
class NavigatorTreeEntries;
class OvikTweenButton;
namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

// The description line above the material list.
class NavigatorTargetDesc : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void SetDesc(const std::string& text);
    std::string Desc() const;

    pf::Ref<pf::ui::Label> desc;
};

// The foldable frame of the material list.
class NavigatorTreeListPanel : public pf::ScriptBehaviour {
public:
    enum class Status { Closed = 0, Opened = 1 };

    void Awake() override;
    void Init();
    void UpdateMaterials(const NavigatorTreeRecipe& recipe);
    void UpdateCurrentMap();
    // Only with a target: the list shown, the arrow down, the swap button on.
    void Open();
    // The list hidden, the arrow up, the swap button off.
    void Close();
    void OnClickFoldButton();

    pf::Ref<NavigatorTreeEntries> materialList;
    pf::Ref<pf::Transform> arrow;
    Status status = Status::Closed;
};

class Ingame_TreeNavigator : public ComponentInstance<Ingame_TreeNavigator>, public dw::IBackKeyTarget {
public:
    static void BuildTemplate(pf::SceneObject& root);

    // When the battle HUD starts: the model once, then the list and the
    // swap button every time.
    void Init();
    void InitSwapBtn();
    void EnableNaviSwapBtn(bool enable);
    // The model's answer to each refresh.
    void UpdateMaterials(const NavigatorTreeRecipe& recipe, bool isChangedTarget);
    void ClearTarget();
    // The player's choice of target; 0 or a code without row changes nothing.
    void OnClickTarget(std::int32_t itemCode);
    bool IsExistTarget() const;
    bool IsTarget(std::int32_t code) const;
    // The target or any line of its tree has that item.
    bool IsMaterial(std::int32_t code) const;
    void OnOpenSelectPanel();
    void OnOpenMaterialList();
    bool IsOpendTargetSelectPanel() const;
    void CloseTargetSelectPanel();
    void OnClick_Btn_SwapNavi();
    // After every area change and revive.
    void UpdateCurrentMap();

    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    pf::Ref<NavigatorTargetDesc> targetDesc;
    pf::Ref<NavigatorTargetList> targetSelectList;
    pf::Ref<NavigatorTreeListPanel> listPanel;
    std::unique_ptr<TreeNavigator> targetingNavi;
    std::optional<NavigatorTreeRecipe> recipe;
    bool isPickableTarget = false;
    bool isStackableTarget = false;

protected:
    void _OnCreate() override;

private:
    pf::Ref<OvikTweenButton> _naviSwapBtn;
};
