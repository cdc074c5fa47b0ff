#pragma once
// The preparation screen before a district's search (PREPARATION_UI, 2000).
// It works on the run's bag and storage in place (the run manager's
// inventories), answers the item slots', item popup's and team list's
// requests on the scene's bus, and ends preparation once: by the start
// button, the start command or the end of the countdown.
//
// Decided:
// - The countdown runs on the engine's unscaled game clock, so a change of
//   the device's clock neither ends nor stretches preparation.
// - Food is only eaten by a unit that it can heal: a fallen unit (below
//   1 HP) keeps the food in the storage.
// - A sort that would lose or invent items is logged and not applied.
// - A guide page that is closed after preparation ended (the search began
//   meanwhile) starts no countdown: only the Show that offered the page
//   waits for it.
// - Closing the district detail popup when it is not shown does nothing, so
//   the close command cannot hand back an input context twice.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "data/model/Inventory.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponentManager.h"

namespace pf {
class BoxCollider;
class SceneObject;
class Template;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class BagUI;
class WarehouseUI;
class ZuPvECharacter;
class ZuUIP_Expedition_AreaDetailPopUpUI;
class ZuUIP_PreparationTeamUI;

class ZuUIP_BattlePreparationUI : public ZuUIComponentManager, public Duskwarden::Event::IEventReceiver {
public:
    using FieldItem = Duskwarden::Model::FieldItem;
    using Inventory = Duskwarden::Model::Inventory;

    static constexpr std::int32_t kObjId = 2000;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr const char* OBJECT_NAME = "UIP_BattlePreparation";
    static constexpr const char* SLOT_TEMPLATE = "UIP_BattlePreparation_BagItem";
    static constexpr const char* GUIDE_KEY = "PVE_TUTORIAL_READY";

    ZuUIP_BattlePreparationUI();
    ZuUIP_BattlePreparationUI(const ZuUIP_BattlePreparationUI& other);
    ~ZuUIP_BattlePreparationUI() override;

    // Fills a fresh root with the screen's parts, its sub-screens and the
    // screen itself (the scene's layout adds it below its screen root).
    static void BuildLayout(pf::SceneObject& root);

    // Adds the sub-screens, builds both panels, binds the buttons, sets the
    // labels and joins the scene's bus. Runs once.
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    // Without a district row: logged, nothing changes.
    void Show(std::int32_t fieldType, const ExpeditionAreaData& areaData, float preparationTime);
    void Show(std::int32_t fieldType, const ExpeditionAreaData* areaData, float preparationTime);
    void Hide();
    // Shows the screen and starts the countdown (none for an infinite time).
    void SetUI_Timer(float time);
    // Stops the countdown and asks the scene for the search; once per Show.
    void OnGameStart();
    void OnSort();
    // Fills a panel from an inventory (the storage's also sets the sort).
    void SetUI_Inventory(const Inventory* inventory, bool storage);
    // Both panels; the sort is offered whatever the storage holds.
    void UpdateUI_Inventory();
    void SetEnable_Sort(bool enabled);
    // The district detail popup on the district being prepared.
    void OpenAreaDetail();
    void CloseAreaDetail();

    // The run's inventories; none without a run.
    Inventory* bag() const;
    Inventory* warehouse() const;

    // The sorted copy of a storage list (stable; see OnSort).
    static std::vector<FieldItem> SortedWarehouse(const std::vector<FieldItem>& items);

    ZuUIP_PreparationTeamUI* uiTeam() const { return _uiTeam.Get(); }
    ZuUIP_Expedition_AreaDetailPopUpUI* uiAreaItemPopup() const { return _uiAreaItemPopup.Get(); }
    BagUI* uiBag() const { return _uiBag.get(); }
    WarehouseUI* uiWarehouse() const { return _uiWarehouse.get(); }
    ZuUIComponent* p_uiItemUsePopup() const { return _uiItemUsePopup.Get(); }
    ZuUIComponent* p_teamItemCraft() const { return _teamItemCraft.Get(); }
    void SetParts(ZuUIComponent* itemUsePopup, ZuUIComponent* teamItemCraft) {
        _uiItemUsePopup = itemUsePopup;
        _teamItemCraft = teamItemCraft;
    }

    // ---- what the screen shows ----
    std::string p_bagCountText() const { return _bagCountText; }
    std::string p_warehouseCountText() const { return _warehouseCountText; }
    std::string p_timerText() const { return _timerText; }
    bool p_infinityShown() const { return _infinityShown; }
    bool p_sortOffered() const { return _sortOffered; }
    int p_startCount() const { return _startCount; }
    // The guide was shown and the countdown waits for its close.
    bool p_waitingForGuide() const { return _waitingForGuide; }

    // The item (and unit, from the unit info) the item popup was last opened on.
    std::optional<FieldItem> p_popupItem;
    std::shared_ptr<ZuPvECharacter> p_popupUnit;

    std::int32_t p_fieldType = 0;
    std::optional<ExpeditionAreaData> p_areaData;
    float p_preparationTime = 0.0f;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    pf::Routine Countdown(double endMoment);
    pf::Routine RePositionBag();
    void OpenCraft(const Duskwarden::Event::ZuEventMessage& eventMessage);
    void RefreshBag();
    void RefreshWarehouse();
    void Move(const FieldItem* item, bool toWarehouse);
    void Drop(const FieldItem* item);
    void Unequip(const FieldItem* item, std::shared_ptr<ZuPvECharacter> unit);
    void Equip(const UseItemInfo* info);
    void Use(const UseItemInfo* info);
    void CommonEnding();
    void ShowTeam();

    pf::Ref<ZuUIP_PreparationTeamUI> _uiTeam;
    pf::Ref<ZuUIP_Expedition_AreaDetailPopUpUI> _uiAreaItemPopup;
    pf::Ref<ZuUIComponent> _uiItemUsePopup;
    pf::Ref<ZuUIComponent> _teamItemCraft;
    std::unique_ptr<BagUI> _uiBag;
    std::unique_ptr<WarehouseUI> _uiWarehouse;
    const pf::Template* _templateItem = nullptr;
    pf::Ref<pf::ui::Label> _timer;
    pf::Ref<pf::ui::Label> _labelTime;
    pf::Ref<pf::ui::Sprite> _infinity;
    pf::Ref<pf::ui::Sprite> _sortSprite;
    pf::Ref<pf::BoxCollider> _sortCollider;
    std::string _bagCountText;
    std::string _warehouseCountText;
    std::string _timerText;
    std::shared_ptr<UseItemInfo> _useItemInfo;
    std::int32_t _bagCapacity = 0;
    std::int32_t _warehouseCapacity = 0;
    bool _infinityShown = false;
    bool _sortOffered = false;
    bool _initialized = false;
    bool _registered = false;
    bool _started = false;
    bool _waitingForGuide = false;
    // Counts the Shows, so a late guide close knows whether its Show is over.
    int _showCount = 0;
    int _startCount = 0;

    // --- team item craft ---
public:
    // Ends a craft: none is refused with a toast; otherwise the bag and
    // storage are shown again, the craft and unit info popups close, the
    // item popup opens on the new item (no unit), and with refreshTeam the
    // team list shows the team again.
    void SuccessCraft(const FieldItem* craftedItem, bool refreshTeam);

private:
    // Makes the team item craft navigator, hidden, once (p_teamItemCraft).
    void MakeTeamItemCraft();
    // PREPARATION_CRAFT_ITEM: the item row and the craft popup's unit or none.
    void CraftRequest(const std::vector<pf::Box>& param);
    // PREPARATION_SELECT_CRAFT_ITEM: the item row, the request's unit or
    // none, and the member chosen in the navigator.
    void SelectCraftRequest(const std::vector<pf::Box>& param);
};

} // namespace Duskwarden::PvE
