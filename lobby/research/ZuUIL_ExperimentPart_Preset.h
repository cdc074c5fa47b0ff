#pragma once
// The research screen's favourites page: up to five groups of eight target
// items for the crafting navigator, kept on the server ("/navpreset"). The
// player switches groups with small tabs, fills a slot from the item
// catalogue, empties a slot or a whole group, renames a group and buys
// another one with gold. The last list received is also the player's
// ZuPlayerInfo.p_presetGroups, which the navigator reads.
//
// Decided: a preset whose item is 0 is an emptied slot (this page sends it
// so when a slot is emptied) and shows as empty. It does not offer to empty
// the whole group: that offer would wipe the other seven favourites on the
// server for one emptied slot.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "data/records/ModelRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"

class ItemData;
struct ZuMessageBoxInfo_Input;
class ZuUIL_Experiment_Preset_Item;

class ZuUIL_ExperimentPart_Preset : public ZuUIPart {
public:
    using NavPreset = Duskwarden::Model::NavPreset;
    using NavPresetGroup = Duskwarden::Model::NavPresetGroup;

    static constexpr int MAX_GROUP_COUNT = 5;
    static constexpr int SLOT_COUNT = 8;
    static constexpr const char* kItemTemplate = "UIL_Experiment_Preset_Item";

    // One group tab ("UIL_SmallTab_nn") with its option bar
    // ("UIL_Experiment_Preset_Group_Option_nn": "Btn_Edit", "Btn_Delete").
    class GroupTabInfo {
    public:
        pf::Ref<pf::SceneObject> obj;
        std::optional<NavPresetGroup> presetGroup; // none until groups arrive
        pf::Ref<pf::SceneObject> optionObj;

        // Both labels of the tab; an empty name shows the text of "즐겨찾기".
        void SetGroupName(const std::string& name);
        void SetCallback(std::function<void(const NavPresetGroup&)> cb);
        void SetEditCallback(std::function<void()> cb);
        void SetDeleteCallback(std::function<void()> cb);
    };

    void Awake() override;
    void Start() override;
    // Asks for the groups and shows the first one.
    void _ChangePart() override;
    // The next entry shows the first group again.
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    // GET "/navpreset": the reply's groups replace the page's and the
    // player's; then `received` runs. A reply without groups is logged and
    // changes nothing.
    void RequestPresetGroups(std::function<void()> received);
    void UpdateGroupTabs();
    void UpdateOptionList();
    void OnClick_Tab_Group(const NavPresetGroup& group);
    // Clears every slot, then shows each preset in its slot; none: nothing.
    void UpdateItemList(const std::vector<NavPreset>* presets);

    // Remembers the slot to fill and opens the item catalogue.
    void SelectItem(ZuUIL_Experiment_Preset_Item* item);
    // Empties the slot on the server, then shows the page again.
    void DeleteItem(ZuUIL_Experiment_Preset_Item* item);
    // Puts the item into the remembered slot of the shown group.
    void SetData_SelectedItem(const ItemData& itemData, std::function<void()> callback);

    // Asks before emptying the shown group; OK resets it on the server.
    void OnClick_Btn_GroupOption_Delete();
    void RequestPresertGroupReset();
    // The rename box; a refused name opens it again.
    void OnClick_Btn_GroupOption_Edit();
    void EditGroupName(const std::string& name);
    // The gold purchase of one more group, named in the purchase box.
    void OnClick_Btn_PurchaseGroup();
    void PurchaseGroup(const std::string& name);

    // The product that sells the group after `groupCount` groups: "NPE00" and the count.
    static std::string GroupProductId(int groupCount);

    const std::vector<NavPresetGroup>& p_presetGroupList() const { return _presetGroupList; }
    const std::vector<GroupTabInfo>& p_groupTabInfoList() const { return _groupTabInfoList; }
    const std::vector<pf::Ref<ZuUIL_Experiment_Preset_Item>>& p_itemList() const { return _itemList; }
    pf::SceneObject* p_addGroupBtnObj() const { return _addGroupBtnObj.Get(); }
    int p_selectedGroupIndex() const { return _selectedGroupIndex; }
    int p_selectedSlotIndex() const { return _selectedSlotIndex; }

    static void BuildTemplate(pf::SceneObject& part);

private:
    // The group whose groupNum is the selected index, or none.
    NavPresetGroup* SelectedGroup();
    int IndexOf(const ZuUIL_Experiment_Preset_Item* item) const;
    void ReplaceGroups(std::vector<NavPresetGroup> groups);
    // The name box's text and answers: `fail` gets the box's answer (a refused
    // name answers ERROR_OK), `named` the accepted name.
    void AskName(const std::shared_ptr<ZuMessageBoxInfo_Input>& request,
                 void (ZuUIL_ExperimentPart_Preset::*fail)(ZuE_MESSAGE_BOX_CONFIRM_TYPE),
                 void (ZuUIL_ExperimentPart_Preset::*named)(const std::string&));
    void FailEditGroupName(ZuE_MESSAGE_BOX_CONFIRM_TYPE result);
    void FailPurchaseGroup(ZuE_MESSAGE_BOX_CONFIRM_TYPE result);

    pf::Ref<pf::SceneObject> _groupTabTable;
    pf::Ref<pf::SceneObject> _addGroupBtnObj;
    pf::Ref<pf::SceneObject> _groupOptionGrid;
    pf::Ref<pf::SceneObject> _itemGrid;
    std::vector<pf::Ref<ZuUIL_Experiment_Preset_Item>> _itemList;
    std::vector<NavPresetGroup> _presetGroupList;
    std::vector<GroupTabInfo> _groupTabInfoList;
    int _selectedGroupIndex = 0;
    int _selectedSlotIndex = 0;
};
