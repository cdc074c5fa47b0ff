#pragma once
// The lab info panel over the avatar room: the player's avatars in two
// lists, those free above (triangle marker, light background) and those
// placed below (dark background), told apart across every lab of the shown
// lab's kind; beside them the bonus panel (avatar labs) or the production
// panel (production labs). Tapping a row places or removes the avatar (the
// rows' own handlers), after which the rows call UpdateTable.
//
// The production and bonus panels are found among the panel's children by
// the roles below; a panel that is not there is skipped.
#include <vector>

#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_SDRoom_AvatarItemUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_TableUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Table;
}

// The production panel of a production lab, inside the lab info panel.
class SDRoomLabProductionPanel {
public:
    virtual ~SDRoomLabProductionPanel() = default;
    virtual void Initialize() = 0;
    // A missing record is the panel's to report.
    virtual void Show(const Duskwarden::Model::LabGoods* lab, const Duskwarden::Model::LabProduction* production) = 0;
    virtual void Hide() = 0;
    // The time and progress again, for the avatars placed now.
    virtual void UpdateProgress() = 0;
};

// The bonus panel of the placed avatars, inside the lab info panel.
class SDRoomLabBonusPanel {
public:
    virtual ~SDRoomLabBonusPanel() = default;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void UpdateInfo(const std::vector<Duskwarden::Model::InvenGoods>& placed) = 0;
};

class ZuUIL_SDRoom_Avatar_TableUI : public ZuUIL_SDRoom_TableUI<ZuUIL_SDRoom_Avatar_TableItemUI> {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SDRoom_Avatar_TableUI";

    ZuUIL_SDRoom_Avatar_TableUI() = default;
    ZuUIL_SDRoom_Avatar_TableUI(const ZuUIL_SDRoom_Avatar_TableUI& other) : ZuUIL_SDRoom_TableUI(other) {}

    // One shown row per entry, in order; the surplus rows hidden.
    void UpdateItems(const std::vector<Duskwarden::Model::InvenGoods>& avatars);

    static void BuildTemplate(pf::SceneObject& root);
};

class ZuUIL_SDRoom_Avatar_ScrollViewUI : public ZuUIComponent {
public:
    static constexpr float TOP_PADDING_X = 0.6f;

    ZuUIL_SDRoom_Avatar_ScrollViewUI() = default;
    ZuUIL_SDRoom_Avatar_ScrollViewUI(const ZuUIL_SDRoom_Avatar_ScrollViewUI& other) : ZuUIComponent(other) {}

    void Initialize() override;
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void UpdateTableOfAvatarLab(const std::vector<Duskwarden::Model::InvenGoods>& placed);
    void UpdateTableOfProductionLab();
    void Reposition();

    ZuUIL_SDRoom_Avatar_TableUI* p_topTable() const { return uiTopTable.Get(); }
    ZuUIL_SDRoom_Avatar_TableUI* p_bottomTable() const { return uiBottomTable.Get(); }

private:
    void Fill(const std::vector<Duskwarden::Model::InvenGoods>& placed, const char* freeTitle, const char* placedTitle,
              const char* rowTemplate, bool markRows);
    ZuUIL_SDRoom_Avatar_TableUI* AttachList(const char* name);
    pf::Routine CoReposition();

    pf::Ref<pf::ui::Table> table;
    pf::Ref<ZuUIL_SDRoom_Avatar_TableUI> uiTopTable, uiBottomTable;
};

class ZuUIL_SDRoom_LabInfoUI : public ZuUIComponent, public SDRoomLabInfoPanel {
public:
    ZuUIL_SDRoom_LabInfoUI() = default;
    ZuUIL_SDRoom_LabInfoUI(const ZuUIL_SDRoom_LabInfoUI& other) : ZuUIComponent(other) {}

    // --- SDRoomLabInfoPanel ---
    void Init() override { Initialize(); }
    void Show(Duskwarden::Model::LabType labType) override;
    void Hide() override;
    bool IsShown() const override { return activeSelf(); }
    bool OnBack() override;
    void UpdateTable(Duskwarden::Model::LabType labType) override;

    void Initialize() override;
    void UpdateProductionUI();

    ZuUIL_SDRoom_Avatar_ScrollViewUI* p_avatarScrollView() const { return uiAvatarScrollView.Get(); }

    // The panel's objects, under the room screen's root.
    static void BuildInto(pf::SceneObject& room);

private:
    void RefreshAvatarLab();
    SDRoomLabProductionPanel* Production() const;
    SDRoomLabBonusPanel* Bonus() const;

    pf::Ref<ZuUIL_SDRoom_Avatar_ScrollViewUI> uiAvatarScrollView;
    pf::Ref<pf::Component> uiProduction, uiBonusInfo;
};
