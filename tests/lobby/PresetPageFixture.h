#pragma once
// The research screen's favourites page against the development server,
// shown once in the lobby scene with the message boxes and the loading
// overlay it uses, and the item table of the sample data.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_ExperimentPart_Preset.h"
#include "lobby/research/ZuUIL_Experiment_Preset_Item.h"
#include "net/NetRegistration.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/HttpRequestStates.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/lobby/ResearchFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/ZuMessageBoxInfo.h"
#include "ui/ZuUIG_MessageBox_Input.h"
#include "ui/ZuUIG_MessageBox_Input_Purchase.h"

namespace dwtest {

// Counts the replies: every request of the page hides the overlay on its reply,
// right before the page's callback runs.
class CountingLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    // Each hide is counted, whether or not a show came before it. The total is never reset, so
    // users compare it with an earlier value.
    void Show(bool show, float) override {
        shown = show;
        if (!show) ++hides;
    }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
    int hides = 0;
};

// The lobby overlay as far as the page asks it: whether matching runs.
class WaitingOverlay : public pf::ScriptBehaviour,
                       public dw::IUIGlobal,
                       public dw::ILobbyGlobalUI,
                       public dw::IMatchingUI {
public:
    // Matching is reported as running on each call, but a refusal is counted only when the caller
    // asked for the message, so silent queries leave the count alone.
    bool IsWaiting(bool isShowPopup) override {
        if (isShowPopup) ++refusals;
        return true;
    }
    void CancelMatch() override {}
    // One object plays both the overlay and its matching part.
    dw::IMatchingUI* p_matchingUI() override { return this; }
    int refusals = 0; // blocking messages shown
};

} // namespace dwtest

using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Page = ZuUIL_ExperimentPart_Preset;

// Codes the tests look up in the item table that SetUp loads from the sample data.
constexpr int kKnife = 101101;
constexpr int kSteelKnife = 101201;

class PresetPage : public dwtest::RestSessionTest {
protected:
    // The order matters: the page asks for its boxes, tables and player through global registries,
    // so these are filled before it is built and shown.
    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::LoadResearchScreenScene();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<dwtest::CountingLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        input = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIG_MessageBox_Input"))
                    ->GetComponent<ZuUIG_MessageBox_Input>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox_Input, input);
        purchase = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIG_MessageBox_Input_Purchase"))
                       ->GetComponent<ZuUIG_MessageBox_Input_Purchase>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox_Input_Purchase, purchase);
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(dwtest::SampleMetaData("item"))));
        ProductDB::Model products;
        // Makes one product fewer than the maximum number of groups: with a maximum of 5, the
        // products for counts 1 to 4.
        for (int count = 1; count < Page::MAX_GROUP_COUNT; ++count) {
            products.products.emplace_back(Page::GroupProductId(count), std::nullopt);
            products.products.back().price = 300.9f; // the fraction is dropped: 300
        }
        GameDB::set_product(std::make_shared<ProductDB>(products));
        SignInFreshUser();

        part = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment"))
                   ->GetComponent<ZuUIL_Experiment>()
                   ->p_partPreset();
        ASSERT_NE(part, nullptr);
        part->gameObject()->SetActive(true);
        // One frame after activation the page must have its eight slots; the tests index them from
        // 0 to 7.
        engine.Step(0.016f);
        ASSERT_EQ(part->p_itemList().size(), 8u);
        Enter();
    }
    // The log view and the tables are global, so they are reset here for the next test, before the
    // base shuts down.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Runs the action and waits for that many replies.
    bool Await(const std::function<void()>& action, int replies = 1) {
        // The target is fixed before the action runs, so a reply that arrives during the action
        // still counts. With 3 hides so far and 2 replies wanted, it waits for the fifth. The
        // result is false if the replies do not come in time.
        const int target = loading->hides + replies;
        action();
        return StepUntil([&] { return loading->hides >= target; });
    }
    // Shows the page and waits for its groups.
    void Enter() {
        // The assertion ends only this helper, not the calling test, though the test is still
        // marked as failed.
        ASSERT_TRUE(Await([&] { part->_ChangePart(); }));
    }
    void ReEnter() {
        // Closing and showing the page makes it ask for its groups again, so what a test reads
        // afterwards is what the server kept, not what the page remembered.
        part->_ClosePart();
        Enter();
    }

    // Every request the development server noted, oldest first.
    nlohmann::json Notes() {
        // Steps the engine until the request is final, whether it succeeded or failed. A response
        // without text is read as an empty list.
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return nlohmann::json::parse(request->ResponseText().value_or("[]"));
    }
    std::size_t Count(const std::string& path) {
        std::size_t n = 0;
        // The comparison adds 1 for an exact path match and 0 otherwise; a note without a path
        // never matches a real one.
        for (const nlohmann::json& note : Notes()) n += note.value("path", "") == path;
        return n;
    }
    // Later notes overwrite earlier ones, so the newest body wins. The result is a null JSON value
    // if the path was never requested.
    nlohmann::json LastBody(const std::string& path) {
        nlohmann::json last;
        for (const nlohmann::json& note : Notes())
            if (note.value("path", "") == path) last = note.value("body", nlohmann::json());
        return last;
    }

    // The index is used as given and must be 0 to 7.
    ZuUIL_Experiment_Preset_Item* Slot(int index) const { return part->p_itemList()[index].Get(); }
    // One flag per slot in page order, true where the slot holds an item.
    std::vector<bool> Filled() const {
        std::vector<bool> out;
        for (const auto& slot : part->p_itemList()) out.push_back(!slot->p_isEmpty());
        return out;
    }
    // The slot is selected first because the page puts the item into whichever slot is selected.
    // Returns after the one reply to that change.
    void Fill(int slot, int code) {
        part->SelectItem(Slot(slot));
        ASSERT_TRUE(Await([&] { part->SetData_SelectedItem(GameDB::item()->Find(code), nullptr); }));
    }
    // The slot's change, then the list asked again.
    void Empty(int slot) { ASSERT_TRUE(Await([&] { part->DeleteItem(Slot(slot)); }, 2)); }
    // Null when the box currently holds another kind of message or none, so callers check it
    // before reading.
    const ZuMessageBoxInfo_Input* Asked(ZuUIG_MessageBox* from) const {
        return dynamic_cast<const ZuMessageBoxInfo_Input*>(from->p_current());
    }
    std::string TabText(int index) const {
        const auto& tab = part->p_groupTabInfoList()[index];
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(tab.obj.Get(), "Label_UnSelected", false);
        return label ? label->Text() : "<none>";
    }

    // Plain pointers to scene components, set in SetUp; the fixture does not delete them.
    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::CountingLoading* loading = nullptr;
    ZuUIG_MessageBox_Input* input = nullptr;
    ZuUIG_MessageBox_Input_Purchase* purchase = nullptr;
    Page* part = nullptr;
};
