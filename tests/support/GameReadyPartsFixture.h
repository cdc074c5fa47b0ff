#pragma once
// The game-ready screen built from its template "UIL_GameReady" for a
// signed-in player of the development server, for the tests of its
// multi-play, single-play and expedition parts (the lobby's suite and the
// application's): the mode checks they run go to the server. Boxes are recorded, the loading overlay is a flag, the log lines
// are kept.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/TutorialDB.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "net/NetRegistration.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"

namespace dwtest {

class GameReadyPartsTest : public RestSessionTest {
protected:
    using PlayMode = Duskwarden::Model::PlayMode;
    using Box = RecordingMessageBox;

    class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
    public:
        void Show(bool show, float) override { shown = show; }
        bool p_isLoading() const override { return shown; }
        bool shown = false;
    };

    void SetUp() override {
        RestSessionTest::SetUp();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        LocalizationDB::localData.clear();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { logLines.emplace_back(text); });
        RegisterUi();
        RegisterNet();
        RegisterBattleConnection();
        RegisterLobbyGameReady();

        SignInFreshUser();
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        player.p_user()->nickname = "Wren";
        Duskwarden::Model::Character character;
        character.characterGrade = Duskwarden::Model::CharacterGrade::TWO_STAR;
        character.characterStatus = Duskwarden::Model::CharacterStatus::NORMAL;
        player.p_enterCharacter = character;

        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<FakeLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        GameDB::set_tutorial(nullptr);
        LocalizationDB::localData.clear();
        pf::Time::Reset();
        RestSessionTest::TearDown();
    }

    // The screen from its template; its parts bind what they find then.
    void BuildScreen() {
        screenObject = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_GameReady"));
        screen = screenObject->GetComponent<ZuUIL_GameReady>();
        ASSERT_NE(screen, nullptr);
    }
    // Shows a part as the UI manager does when the screen is entered on it.
    void ShowPart(ZuE_UI_PART part) { screen->ChangeScene(ZuE_UI_PART::None, part); }

    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return StepUntilReal(engine, done, capSeconds);
    }
    void StepFor(double seconds) { StepUntil([] { return false; }, seconds); }
    // Until the mode checks asked for have answered (nothing more in flight).
    bool StepUntilMode(PlayMode mode) {
        return StepUntil([mode] { return ZuPlayerInfo::Get().p_PlayMode == mode; });
    }

    pf::SceneObject* Find(const std::string& path) const {
        pf::SceneObject* at = screenObject;
        std::string_view rest = path;
        while (at && !rest.empty()) {
            const std::size_t slash = rest.find('/');
            at = ZuObjectFinder::FindChild(at, std::string(rest.substr(0, slash)));
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        return at;
    }
    // "a/b/c": each name found under the one before, from the screen.
    bool Shown(const std::string& path) const {
        pf::SceneObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->ActiveSelf();
    }
    std::string Text(const std::string& path) const {
        pf::SceneObject* object = Find(path);
        auto* label = object ? object->GetComponent<pf::ui::Label>() : nullptr;
        EXPECT_NE(label, nullptr) << path;
        return label ? label->Text() : "";
    }
    float Alpha(const std::string& path) const {
        pf::SceneObject* object = Find(path);
        auto* widget = object ? object->GetComponent<pf::ui::Widget>() : nullptr;
        EXPECT_NE(widget, nullptr) << path;
        return widget ? widget->Alpha() : -1;
    }
    // Presses a button the way a tap does, past its double-tap guard.
    void Press(const std::string& path) {
        pf::SceneObject* object = Find(path);
        auto* button = object ? object->GetComponent<ZuUIButton>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        StepFor(0.55);
        button->OnClick();
    }
    // The caption of a start button of the normal row ("" when hidden).
    std::string NormalButtonCaption(int index) const {
        ZuUIButton* button = screen->NormalButton(index);
        if (!button || !button->gameObject()->ActiveInHierarchy()) return "";
        return button->gameObject()->GetComponentInChildren<pf::ui::Label>(true)->Text();
    }
    // --- the group arrows ---
    // How far the header's "Sprite_Arrow" has turned from closed, in degrees
    // (0 closed, 90 open).
    float ArrowTurn(const std::string& header) const {
        pf::SceneObject* arrow = Find(header + "/Sprite_Arrow");
        EXPECT_NE(arrow, nullptr) << header;
        return arrow ? pf::Quaternion::Angle(arrow->transform()->LocalRotation(), pf::Quaternion::identity) : -1;
    }
    // Manual frames past a whole turn of the arrows.
    void FinishArrowTurns() {
        for (int i = 0; i < 20; ++i) engine.Step(0.016f);
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : logLines)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    Box* box = nullptr;
    FakeLoading* loading = nullptr;
    pf::SceneObject* screenObject = nullptr;
    ZuUIL_GameReady* screen = nullptr;
    std::vector<std::string> logLines;
};

} // namespace dwtest
