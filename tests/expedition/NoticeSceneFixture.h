#pragma once
// The expedition scene (build index 8) with the exploration registered, seen
// by the input fixture's UI camera so touches reach the scene's boxes and
// buttons. Frames are 1/60 s of the manual clock; the wall clock moves a
// second before each touch, past any button's double-click guard. The player
// store lives in a fresh folder; SignIn names the player whose guide flags
// are read. What reaches the scene is kept in `toScene`.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuEventManager.h"
#include "core/app/ZuSceneManager.h"
#include "core/text/LocalizationDB.h"
#include "expedition/explore/ExpeditionExploreRegistration.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/InputFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

struct NoticeInbox : Duskwarden::Event::IEventReceiver {
    explicit NoticeInbox(std::vector<Duskwarden::Event::ZuEventMessage>& into) : into(into) {}
    std::int32_t objId() const override { return static_cast<std::int32_t>(Duskwarden::PvE::ZuE_OBJECT_ID::SCENE); }
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override { into.push_back(std::move(message)); }
    std::vector<Duskwarden::Event::ZuEventMessage>& into;
};

class NoticeSceneFixture : public uiinput::InputFixture {
protected:
    static constexpr int kPvE = 8;

    NoticeSceneFixture() : wall(pf::DateTime(2026, 12, 30, 9, 0, 0, pf::DateTimeKind::Utc)) {
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        LocalizationDB::localData.clear();
        pf::DontDestroyOnLoad(cam->gameObject());
        pf::DontDestroyOnLoad(root);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::BareScreenRoot());
        });
        RegisterExpeditionExplore();
        pf::SceneManager::LoadScene(kPvE);
        Step();
        inbox = std::make_unique<NoticeInbox>(toScene);
        Duskwarden::PvE::ZuPvEScene::AddReceiver(inbox.get());
    }
    ~NoticeSceneFixture() override {
        Duskwarden::PvE::ZuPvEScene::RemoveReceiver(inbox.get());
        pf::SceneManager::LoadScene(0);
        Step();
        Duskwarden::PvE::ZuUIP_TutorialGuideUI::ResetStatics();
        dwtest::CoreRoles().Player().signedInPlayer = nullptr;
        ZuSceneManager::Instance().Clear();
        pf::SceneManager::ClearBuildList();
        LocalizationDB::localData.clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    // A copy of a layout built by `build`, placed below the camera's root.
    pf::SceneObject* Build(const std::string& path, pf::TemplateBuildFunction build) {
        pf::RegisterTemplate(path, std::move(build), pf::TemplateRoot::UI);
        return pf::BuildTemplate(pf::Resources::Load<pf::Template>(path), root);
    }

    void Tap(pf::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        wall.Advance(pf::TimeSpan::FromSeconds(1.0));
        const pf::Vector3 at = target->transform()->Position();
        pf::Input::Driver().MovePointer(Screen(at.x, at.y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    // Frames of 1/60 s for about that many seconds.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static void SignIn(std::string nickname) {
        dwtest::CoreRoles().Player().signedInPlayer = [nickname] {
            return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{1, nickname});
        };
    }
    static void Text(const std::string& key, const std::string& text) { LocalizationDB::localData[key] = text; }

    TempDir dir;
    pf::ManualWallClock wall;
    std::unique_ptr<NoticeInbox> inbox;
    std::vector<Duskwarden::Event::ZuEventMessage> toScene;
};

} // namespace dwtest
