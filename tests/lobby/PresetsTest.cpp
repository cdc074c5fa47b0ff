// The research screen's favourites page against the development server: the
// groups and their eight slots live there, and every list reply replaces the
// page's groups and the player's whole.
#include <gtest/gtest.h>

#include <memory>

#include "tests/lobby/PresetPageFixture.h"

namespace {

TEST_F(PresetPage, TheFirstEntryShowsTheOneStartingGroupEmpty) {
    ASSERT_EQ(part->p_presetGroupList().size(), 1u);
    ASSERT_TRUE(ZuPlayerInfo::Get().p_presetGroups.has_value());
    EXPECT_EQ(ZuPlayerInfo::Get().p_presetGroups->size(), 1u);
    const auto& tabs = part->p_groupTabInfoList();
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_TRUE(tabs[0].obj->ActiveSelf());
    EXPECT_EQ(TabText(0), "즐겨찾기") << "an unnamed group shows the page's name";
    EXPECT_TRUE(tabs[0].optionObj->ActiveSelf());
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(tabs[i].obj->ActiveSelf()) << i;
        EXPECT_FALSE(tabs[i].optionObj->ActiveSelf()) << i;
    }
    EXPECT_TRUE(part->p_addGroupBtnObj()->ActiveSelf());
    EXPECT_EQ(Filled(), std::vector<bool>(8, false));
}

TEST_F(PresetPage, AFilledSlotIsKeptOnTheServerAndShownOnTheNextEntry) {
    Fill(2, kKnife);
    EXPECT_EQ(LastBody("/navpreset/preset")["pid"], 0) << "a slot without record gets a new one";
    EXPECT_EQ(LastBody("/navpreset/preset")["sn"], 2);
    EXPECT_EQ(LastBody("/navpreset/preset")["itm"], kKnife);
    ASSERT_FALSE(Slot(2)->p_isEmpty());
    EXPECT_EQ(Slot(2)->p_itemNameLabel()->Text(),
              "[" + GameDB::item()->Find(kKnife).GetGradeColor(false) + "]" + GameDB::item()->Find(kKnife).GetDicItemName());

    // A second pick for the same slot rewrites its record.
    Fill(2, kSteelKnife);
    EXPECT_NE(LastBody("/navpreset/preset")["pid"], 0);
    ReEnter();
    const std::vector<bool> onlyTwo{false, false, true, false, false, false, false, false};
    EXPECT_EQ(Filled(), onlyTwo);
    EXPECT_EQ(ZuPlayerInfo::Get().p_presetGroups->at(0).presets.size(), 1u);
    EXPECT_EQ(ZuPlayerInfo::Get().p_presetGroups->at(0).presets[0].item, kSteelKnife);
}

// Emptying one slot sends it with item 0, which the server keeps. Showing the
// group again must not offer to empty the whole group (its answer would wipe
// the other favourites): the emptied slot shows empty and the rest stay.
TEST_F(PresetPage, EmptyingOneSlotNeverLeadsToEmptyingTheGroup) {
    Fill(0, kKnife);
    Fill(1, kSteelKnife);
    Empty(0);
    const std::vector<bool> secondOnly{false, true, false, false, false, false, false, false};
    EXPECT_EQ(Filled(), secondOnly);
    EXPECT_EQ(LastBody("/navpreset/preset")["itm"], 0);

    ReEnter();
    part->OnClick_Tab_Group(part->p_presetGroupList()[0]);
    EXPECT_EQ(Filled(), secondOnly);
    EXPECT_TRUE(box->shown.empty()) << "no offer to empty the group";
    EXPECT_EQ(Count("/navpreset/group/reset/" + std::to_string(part->p_presetGroupList()[0].groupId)), 0u);

    // The group holds an emptied record, so the refill is sent as a new slot
    // record; the server puts it into the slot's record all the same.
    Fill(0, kKnife);
    EXPECT_EQ(LastBody("/navpreset/preset")["pid"], 0);
    ReEnter();
    EXPECT_EQ((std::vector<bool>{true, true, false, false, false, false, false, false}), Filled());
    EXPECT_EQ(ZuPlayerInfo::Get().p_presetGroups->at(0).presets.size(), 2u);
}

TEST_F(PresetPage, EmptyingTheGroupAsksFirstAndClearsEverySlot) {
    for (int slot = 0; slot < 8; ++slot) Fill(slot, slot % 2 ? kKnife : kSteelKnife);
    ASSERT_EQ(Filled(), std::vector<bool>(8, true));
    const std::string reset = "/navpreset/group/reset/" + std::to_string(part->p_presetGroupList()[0].groupId);

    part->OnClick_Btn_GroupOption_Delete();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, "즐겨찾기에 등록된 아이템을 모두 비우시겠습니까?");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    box->AnswerLast(Confirm::CANCEL);
    for (int i = 0; i < 5; ++i) engine.Step(0.016f);
    EXPECT_EQ(Count(reset), 0u) << "cancel sends nothing";

    part->OnClick_Btn_GroupOption_Delete();
    ASSERT_TRUE(Await([&] { box->AnswerLast(Confirm::OK); }));
    EXPECT_EQ(Count(reset), 1u);
    EXPECT_EQ(Filled(), std::vector<bool>(8, false));
    EXPECT_TRUE(ZuPlayerInfo::Get().p_presetGroups->at(0).presets.empty());
    ReEnter();
    EXPECT_EQ(Filled(), std::vector<bool>(8, false)) << "the server emptied it too";
}

TEST_F(PresetPage, ARefusedNameAsksAgainAndAnAcceptedOneRenamesTheGroup) {
    part->OnClick_Btn_GroupOption_Edit();
    const ZuMessageBoxInfo_Input* asked = Asked(input);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->message, "즐겨찾기 제목을 입력해주세요.");
    EXPECT_EQ(asked->type, ZuE_MESSAGE_BOX_TYPE::OK);
    EXPECT_EQ(asked->textOK, "확인");

    // The refused name's error box answers ERROR_OK to the request's handler.
    // Held, so the next request cannot take its memory and compare equal.
    const std::shared_ptr<const ZuMessageBoxInfo> first = input->p_currentRequest().lock();
    const auto refused = asked->handler;
    input->Close();
    EXPECT_EQ(Asked(input), nullptr);
    refused(Confirm::ERROR_OK);
    asked = Asked(input);
    ASSERT_NE(asked, nullptr) << "the rename box opens again";
    EXPECT_NE(asked, first.get());
    // Any other answer ends the flow.
    asked->handler(Confirm::CANCEL);
    EXPECT_EQ(Asked(input), asked) << "no second box";

    asked->handler(Confirm::OK);
    ASSERT_TRUE(Await([&] { asked->onChangeCallback("둥지"); }));
    EXPECT_EQ(LastBody("/navpreset/group")["gnm"], "둥지");
    EXPECT_EQ(TabText(0), "둥지");
    EXPECT_EQ(box->Last().message, "즐겨찾기 이름이 변경되었습니다.");
    ReEnter();
    EXPECT_EQ(part->p_presetGroupList()[0].groupName, "둥지");
}

// The add button sells the second to the fifth group; with five it is gone.
TEST_F(PresetPage, GroupsAreBoughtUpToFiveUnderTheirNames) {
    for (int count = 1; count < Page::MAX_GROUP_COUNT; ++count) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(part->p_addGroupBtnObj()->ActiveSelf());
        input->Close();
        purchase->Close();
        part->OnClick_Btn_PurchaseGroup();
        const auto* asked = dynamic_cast<const ZuMessageBoxInfo_Input_Purchase*>(purchase->p_current());
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->price, 300);
        EXPECT_EQ(asked->purchaseMethod, static_cast<int>(Duskwarden::Model::PurchaseMethod::GOLD));
        const std::string name = "보관함 " + std::to_string(count + 1); // one path segment, blank and all
        ASSERT_TRUE(Await([&] { asked->onChangeCallback(name); }));
        EXPECT_EQ(Count("/navpreset/group/add/" + name), 1u);
        ASSERT_EQ(part->p_presetGroupList().size(), static_cast<std::size_t>(count + 1));
        EXPECT_EQ(part->p_presetGroupList().back().groupName, name);
        EXPECT_EQ(TabText(count), name);
        EXPECT_EQ(box->Last().message, "상품 구매 성공");
    }
    EXPECT_FALSE(part->p_addGroupBtnObj()->ActiveSelf());
    EXPECT_EQ(ZuPlayerInfo::Get().p_presetGroups->size(), 5u);

    // The fourth group's tab shows its own slots.
    part->OnClick_Tab_Group(part->p_presetGroupList()[3]);
    EXPECT_EQ(part->p_selectedGroupIndex(), 3);
    EXPECT_TRUE(part->p_groupTabInfoList()[3].optionObj->ActiveSelf());
    EXPECT_FALSE(part->p_groupTabInfoList()[0].optionObj->ActiveSelf());
    Fill(5, kKnife);
    EXPECT_EQ(LastBody("/navpreset/preset")["gid"], part->p_presetGroupList()[3].groupId);
}

TEST_F(PresetPage, AMissingGroupProductIsLoggedAndOffersNothing) {
    GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    part->OnClick_Btn_PurchaseGroup();
    EXPECT_EQ(purchase->p_current(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "[OnClick_Btn_PurchaseGroup] product is null <product id : NPE001>");
}

TEST_F(PresetPage, AListReplyWithoutGroupsKeepsThePage) {
    Fill(3, kKnife);
    std::vector<std::string> warnings;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
    });
    auto mark = Tolvane::Http::HttpRequestFactory::Post(ApiConstants::Url("/_dev/navpreset/withoutGroups"), pf::Box());
    ASSERT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(mark->State()); }));
    ReEnter();
    EXPECT_FALSE(warnings.empty()) << "the bad reply is logged";
    EXPECT_FALSE(Slot(3)->p_isEmpty());
    EXPECT_EQ(part->p_presetGroupList().size(), 1u);
    ASSERT_EQ(ZuPlayerInfo::Get().p_presetGroups->size(), 1u);
    EXPECT_EQ(ZuPlayerInfo::Get().p_presetGroups->at(0).presets.size(), 1u);
}

// While matching runs, every edit of the page shows the blocking message and
// does nothing else.
TEST_F(PresetPage, NothingIsEditedWhileMatchingRuns) {
    Fill(0, kKnife);
    auto* overlay = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<dwtest::WaitingOverlay>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, overlay);
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"choose", [&] { Slot(3)->OnClick_Btn_Select(); }},
        {"empty a slot", [&] { Slot(0)->OnClick_Btn_Delete(); }},
        {"empty the group", [&] { part->OnClick_Btn_GroupOption_Delete(); }},
        {"rename", [&] { part->OnClick_Btn_GroupOption_Edit(); }},
        {"buy", [&] { part->OnClick_Btn_PurchaseGroup(); }},
    };
    const std::size_t notes = Notes().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = overlay->refusals;
        c.act();
        EXPECT_EQ(overlay->refusals, before + 1);
    }
    EXPECT_EQ(part->p_selectedSlotIndex(), 0) << "the slot is not remembered";
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(Asked(input), nullptr);
    EXPECT_EQ(purchase->p_current(), nullptr);
    for (int i = 0; i < 5; ++i) engine.Step(0.016f);
    EXPECT_EQ(Notes().size(), notes) << "nothing was sent";
    EXPECT_FALSE(Slot(0)->p_isEmpty());
}

} // namespace
