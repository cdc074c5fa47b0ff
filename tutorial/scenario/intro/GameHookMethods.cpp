/*
 * Carries out scenario jobs by calling the game's shared objects: each Start reads its parameters
 * from the JobContext, compares them with fixed words and drives a button, the back key, the title
 * card, the battle's end or analytics. Skip and IntroControl also define Update, which holds the
 * job until the player or an animation is done; both keep `type` from Start because Update
 * branches on it. Scene objects are looked up when needed and may be absent, which is mostly
 * logged.
 */
#include "tutorial/scenario/intro/GameHookMethods.h"

#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "core/app/BackKeyControl.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/intro/IntroUI.h"
#include "tutorial/scenario/intro/SkipUI.h"

namespace Scenario::ScenarioMethods {

namespace {

// A missing key reads as an empty string, so it falls into the same branch as an unknown word.
// EventTracker reads the optional itself because it must tell missing from empty.
std::string Text(const JobContext& context, std::string_view key) {
    return context.GetValue(key).value_or(std::string());
}

// Null comes back for a missing manager, a missing "Intro" child or a child without the component,
// so callers need one check only.
IntroUI* IntroOf(ScenarioManager* manager) {
    if (!manager) return nullptr;
    pf::Transform* found = manager->transform()->Find("Intro");
    return found ? found->gameObject()->GetComponent<IntroUI>() : nullptr;
}

} // namespace

// --- skip ---

void Skip::Start(JobContext& context) {
    type = Text(context, "type");
    SkipUI* skip = SkipUI::Instance();
    if (type == "show") {
        if (!skip) {
            ZuLogger::LogError("[ScenarioMethod.Skip] the scene has no skip button");
            return;
        }
        skip->SetDesc(LocalizationDB::Dynamic(Text(context, "desc")));
        skip->SetAlpha(1.f);
    } else if (type == "hide") {
        // Visibility is switched through alpha; the button object itself is not deactivated here.
        if (skip) skip->SetAlpha(0.f);
    }
}

// "hide" ends at the first update. With another type the job lasts until the flag is set, and an
// absent button counts as not set.
bool Skip::Update(JobContext&) {
    if (type == "hide") return true;
    const SkipUI* skip = SkipUI::Instance();
    return skip && skip->GetSkipFlag();
}

// The polled flag belongs to the shared button and outlives this job, so the button is reset on
// each release, after "hide" too.
void Skip::Release() {
    if (SkipUI* skip = SkipUI::Instance()) skip->Reset();
}

// --- the back key ---

void KeyControl::Start(JobContext& context) {
    const std::string key = Text(context, "key");
    if (key != "back") {
        ZuLogger::LogError(pf::Format("[IngameUIContext] 적합하지 않은 key : {0}", key));
        return;
    }
    BackKeyControl* backKey = BackKeyControl::Instance();
    if (!backKey) {
        ZuLogger::LogError("[ScenarioMethod.KeyControl] the scene has no back key");
        return;
    }
    // Only the exact word "true" enables the key: "false", "True" and a missing parameter all make
    // it ignored.
    backKey->ignoreBackKey = Text(context, "enable") != "true";
}

// --- the title card and the battle's opening ---

IntroControl::IntroControl() : intro(IntroOf(ScenarioManager::Instance())) {}

void IntroControl::Start(JobContext& context) {
    type = Text(context, "type");
    // The constructor may have run before the card existed, so an empty ref is looked up again,
    // this time under the running job's manager.
    if (!intro) intro = pf::Ref<IntroUI>(IntroOf(&context.p_manager()));
    if (type != "start" && type != "wait" && type != "waitNormalGame") {
        ZuLogger::LogError(pf::Format("[IntroControl] 적합하지 않은 type : {0}", type));
        return;
    }
    // "waitNormalGame" polls IntroEffect and needs no card. For "start" this check also guards the
    // dereferences below.
    if (type == "start" || type == "wait") {
        if (!intro) {
            ZuLogger::LogError("[IntroControl] the interpreter has no title card \"Intro\"");
            return;
        }
    }
    if (type == "start") {
        intro->SetIntroTitle(Text(context, "text"));
        // This raises isDoingDirection before it returns, so a "wait" job started next already
        // sees the card as busy.
        intro->ShowDirecting_Intro();
    }
}

bool IntroControl::Update(JobContext&) {
    if (type == "wait") return !intro || !intro->isDoingDirection;
    if (type == "waitNormalGame") {
        const IntroEffect* opening = IntroEffect::inst();
        // An opening that does not exist yet counts as not finished, so the job keeps waiting for
        // it.
        return opening && !opening->isPlaying();
    }
    return true;
}

// --- the scripted battle's end ---

void GameResult::Start(JobContext& context) {
    // Both calls come before the result word is checked, so play ends and the panels close even
    // for an unknown word.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    IngamePanelManager::Instance().closeAll();
    const std::string result = Text(context, "result");
    if (result != "win" && result != "lose") {
        ZuLogger::LogError("[GameResult] 적합하지 않은 result");
        return;
    }
    // Past the check above, not won means exactly "lose".
    const bool won = result == "win";
    if (Ingame_Result* screen = Ingame_Result::inst())
        screen->SetResultSenario(won, false, nullptr);
    else
        ZuLogger::LogError("[GameResult] the battle has no result screen");
    // The effect is looked up apart from the result screen, so the absence of one is logged
    // without holding back the other.
    if (won) {
        if (GameWinEffect* effect = GameWinEffect::inst())
            effect->GameWin(nullptr, 1.0f);
        else
            ZuLogger::LogError("[GameResult] the battle has no victory screen");
    } else {
        if (GameOverEffect* effect = GameOverEffect::inst())
            effect->GameLose();
        else
            ZuLogger::LogError("[GameResult] the battle has no defeat screen");
    }
}

// --- analytics ---

void EventTracker::Start(JobContext& context) {
    using EventLog = ZuPluginLogManager::ZuE_EVENT_LOG_TYPE;
    constexpr const char* kTag = "[ScenarioMethod.EventTracker] ";
    const std::optional<std::string> name = context.GetValue("name");
    if (!name) {
        ZuLogger::LogError(std::string(kTag) + "eventName is not found");
        return;
    }
    ZuLogger::Debug(std::string(kTag) + "eventName = " + *name);
    if (name->empty()) {
        ZuLogger::LogError(std::string(kTag) + "eventName is null");
        return;
    }
    // Captures by reference, which holds because it is called only inside Start, after `name` is
    // known to have a value.
    const auto refused = [&] {
        ZuLogger::LogError(
            pf::Format(std::string(kTag) + "evenToken is null / eventName = {0} / eventLog = {1}", *name, "None"));
    };
    // A token takes precedence over the name: "tutorialGetWater" with token "abc" sends "abc" and
    // never reaches the milestone table. An empty token is refused and does not fall back to the
    // name.
    if (const std::optional<std::string> token = context.GetValue("token")) {
        ZuLogger::Debug(pf::Format(std::string(kTag) + "eventToken = {0}", *token));
        if (token->empty()) {
            refused();
            return;
        }
        ZuLogger::Debug(pf::Format(std::string(kTag) + "send event name = {0} / token = {1}", *name, *token));
        ZuPluginLogManager::Instance().TrackEvent(std::string_view(*token));
        return;
    }
    // Without a token the name must match one of these milestones exactly, case included;
    // otherwise the optional stays empty and the event is refused.
    std::optional<EventLog> milestone;
    if (*name == "tutorialGetLighter")
        milestone = EventLog::TutorialGetLighter;
    else if (*name == "tutorialGetWater")
        milestone = EventLog::TutorialGetWater;
    else if (*name == "tutorialCraftBoilingWater")
        milestone = EventLog::TutorialCraftBoilingWater;
    if (!milestone) {
        refused();
        return;
    }
    ZuLogger::Debug(pf::Format(std::string(kTag) + "send event log = {0} / token = {1}",
                               PfEnumTable(*milestone).ToString(*milestone), ""));
    ZuPluginLogManager::Instance().TrackEvent(*milestone);
}

} // namespace Scenario::ScenarioMethods
