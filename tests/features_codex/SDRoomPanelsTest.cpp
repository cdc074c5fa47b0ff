// The avatar room screen with stand-in panels added to its template: the
// drop-down is told of every lab shown and closes its list, the lab info
// panel opens for the shown lab's type once and its closing reshows the lab,
// the production display shows for a production lab only and yields to the
// guide, and the back key asks the panels in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "tests/features_codex/SDRoomServerWorld.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

namespace {

using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabType;

// Every call a stand-in panel gets, in order, shared by the panels.
std::vector<std::string>& PanelCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class FakeDropDown : public pf::ScriptBehaviour, public SDRoomDropDown {
public:
    void Init() override { PanelCalls().push_back("drop-down init"); }
    void OnSelectLab(const LabGoods& lab) override { PanelCalls().push_back(pf::Format("select {0}", lab.labNum)); }
    void CloseList() override { PanelCalls().push_back("close list"); }
    bool OnBack() override {
        PanelCalls().push_back("drop-down back");
        return false;
    }
};

class FakeLabInfo : public pf::ScriptBehaviour, public SDRoomLabInfoPanel {
public:
    void Init() override {}
    void Show(LabType type) override {
        shown = true;
        PanelCalls().push_back(pf::Format("lab info {0}", type));
    }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    bool OnBack() override { return shown; }
    void UpdateTable(LabType) override {}
    bool shown = false;
};

class FakeHud : public pf::ScriptBehaviour, public SDRoomProductionHUD {
public:
    void Init() override {}
    void Show(const LabGoods& lab) override {
        shownLab = lab.labNum;
        PanelCalls().push_back(pf::Format("hud {0}", lab.labNum));
    }
    void Hide() override { shownLab = 0; }
    std::int64_t shownLab = 0;
};

class SDRoomPanelsTest : public sdtest::SDRoomServerWorld {
protected:
    void SetUp() override {
        SDRoomServerWorld::SetUp();
        PanelCalls().clear();
        // The stand-ins alone: the codex's own panels leave the room's list.
        ZuUIL_SDRoom::Register();
        ZuUIL_SDRoom::AddPanelBuilder([](pf::SceneObject& root) {
            pf::CreateChild(root, "DropDown")->AddComponent<FakeDropDown>();
            pf::CreateChild(root, "LabInfo")->AddComponent<FakeLabInfo>();
            pf::CreateChild(root, "ProductionHUD")->AddComponent<FakeHud>();
        });
        room = EnterRoom();
        ASSERT_NE(room, nullptr);
        labInfo = room->gameObject()->GetComponentInChildren<FakeLabInfo>(true);
        hud = room->gameObject()->GetComponentInChildren<FakeHud>(true);
    }
    ZuUIL_Guide_Popup* Guide() const { return room->gameObject()->GetComponentInChildren<ZuUIL_Guide_Popup>(true); }

    ZuUIL_SDRoom* room = nullptr;
    FakeLabInfo* labInfo = nullptr;
    FakeHud* hud = nullptr;
};

TEST_F(SDRoomPanelsTest, TheDropDownIsPreparedAndToldOfEveryLabShown) {
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"drop-down init", "close list", "select 2", "close list"}));
    PanelCalls().clear();
    room->UpdateLab(*Inven().GetLab(3), false);
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"select 3", "hud 3", "close list"}));
    EXPECT_FALSE(room->OnBack()) << "nothing open: the drop-down answers";
    EXPECT_EQ(PanelCalls().back(), "drop-down back");
}

TEST_F(SDRoomPanelsTest, TheLabInfoPanelOpensOnceForTheShownLabAndItsClosingReshowsTheLab) {
    room->OnClickAvatarButton();
    EXPECT_TRUE(labInfo->shown);
    EXPECT_EQ(PanelCalls().back(), pf::Format("lab info {0}", LabType::AVATAR));
    const std::size_t calls = PanelCalls().size();
    room->ShowLabInfo();
    EXPECT_EQ(PanelCalls().size(), calls) << "already open";
    EXPECT_TRUE(room->OnBack()) << "the open panel takes the back key";
    room->HideLabInfo();
    EXPECT_FALSE(labInfo->shown);
    EXPECT_TRUE(room->p_sdRoomNaviBar()->ActiveSelf());
    // Shown again behind a fade.
    ASSERT_TRUE(StepUntil([&] { return PanelCalls().back() == "select 2"; }));
    EXPECT_GT(PanelCalls().size(), calls);
}

TEST_F(SDRoomPanelsTest, TheProductionDisplayShowsForAProductionLabAndYieldsToTheGuideAndTheLabInfo) {
    EXPECT_EQ(hud->shownLab, 0) << "an avatar lab has none";
    room->UpdateLab(*Inven().GetLab(3), false);
    EXPECT_EQ(hud->shownLab, 3);
    room->OnClickGuide();
    EXPECT_EQ(hud->shownLab, 0) << "the guide covers it";
    EXPECT_TRUE(room->OnBack()) << "the back key closes the guide";
    EXPECT_EQ(hud->shownLab, 3) << "and brings it back";
    room->ShowLabInfo();
    EXPECT_EQ(hud->shownLab, 0);
    EXPECT_EQ(PanelCalls().back(), pf::Format("lab info {0}", LabType::PRODUCT));
    room->HideLabInfo();
    EXPECT_EQ(hud->shownLab, 3);
    room->UpdateLab(*Inven().GetLab(2), false);
    EXPECT_EQ(hud->shownLab, 0);
}

} // namespace
