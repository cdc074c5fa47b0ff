/*
 * Fills two debug labels from running engine data. The version label is written once at start; the
 * loading log grows message by message. Showing the log subscribes it to two sources, provider
 * messages and platform log lines, and both end in Log, which appends, trims and scrolls. Removal
 * undoes both subscriptions. The provider manager's logging switch is read again before a line is
 * added or the memory figure is written, so turning it off stops new lines without unsubscribing.
 */
#include "story/actors/debug/DebugLabels.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Utf16.h"
#include "story/engine/EngineVersion.h"
#include "story/engine/RunningService.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

void EngineVersionText::Start() {
    auto* text = GetComponent<pf::canvas::Text>();
    const std::optional<EngineVersion> version = EngineVersion::LoadFromResources();
    if (!text || !version) {
        // With both missing, the warning names only the text, because the message tests text
        // first.
        ZuLogger::LogWarning("The engine version label has no " + std::string(text ? "version record." : "text."));
        return;
    }
    text->SetText("Kestrova " + version->Version() + "\nBuild " + version->Build());
}

void LoadLoggerScrollRect::OnCreate() {
    ScriptableUIComponent::OnCreate();
    ObjectUtils::AssertRequiredObjects(this, {ObjectUtils::Required::Of(loggerText)});
    providersManager_ = RunningService<ResourceProviderManager>();
    if (pf::canvas::Text* text = loggerText.Get()) text->SetText(std::string());
}

bool LoadLoggerScrollRect::IsLogging() const {
    ResourceProviderManager* providers = RunningService<ResourceProviderManager>();
    return providers && providers->LogResourceLoading();
}

void LoadLoggerScrollRect::OnStart() {
    ScriptableUIComponent::OnStart();
    if (pf::canvas::Text* memory = memoryUsageText.Get()) memory->gameObject()->SetActive(IsLogging());
    if (IsLogging()) UpdateMemoryUsage();
}

void LoadLoggerScrollRect::OnShow() {
    ScriptableUIComponent::OnShow();
    // A second showing must not subscribe twice, or each message would be logged double. The
    // subscriptions last until OnRemove, not until the next hiding.
    if (subscribed_ || !IsLogging()) return;
    // Not null here: IsLogging has just found the manager.
    providersManager_ = RunningService<ResourceProviderManager>();
    providerToken_ = providersManager_->OnProviderMessage.Add(
        [this](const std::string& message) { LogResourceProviderMessage(message); });
    logHandler_ = pf::AddLogHandler([this](const std::string& text, const std::string& stack, pf::LogType type) {
        LogDebug(text, stack, type);
    });
    subscribed_ = true;
}

void LoadLoggerScrollRect::OnRemove() {
    if (subscribed_) {
        // The stored pointer is compared before it is used, so a manager that went away with its
        // engine is not touched. The platform's log handler is outside that test and is removed
        // either way.
        if (RunningService<ResourceProviderManager>() == providersManager_ && providersManager_)
            providersManager_->OnProviderMessage.Remove(providerToken_);
        pf::RemoveLogHandler(logHandler_);
        subscribed_ = false;
    }
    ScriptableUIComponent::OnRemove();
}

void LoadLoggerScrollRect::Log(const std::string& message) {
    pf::canvas::Text* text = loggerText.Get();
    if (!text || !IsLogging()) return;
    std::string log = text->text() + message + "\n";
    // The limit counts code points, not UTF-8 bytes: a two-byte letter counts once. Colour tags
    // count too. The log ends in a line break, so find has a match and the erase takes one whole
    // line with its break.
    if (pf::Utf8ToUtf32(log).size() >= MaxLogCharacters) {
        const std::size_t lineEnd = log.find('\n');
        log.erase(0, lineEnd + 1);
    }
    text->SetText(log);
    if (pf::canvas::ScrollRect* scroll = UIComponent()) scroll->SetVerticalNormalizedPosition(0);
}

void LoadLoggerScrollRect::LogResourceProviderMessage(const std::string& message) {
    Log("<color=lightblue>" + message + "</color>");
    UpdateMemoryUsage();
}

void LoadLoggerScrollRect::LogDebug(const std::string& condition, const std::string& /*stackTrace*/,
                                    pf::LogType type) {
    switch (type) {
    case pf::LogType::Error:
    case pf::LogType::Assert:
    case pf::LogType::Exception:
        Log("<color=red>[System] " + condition + "</color>");
        break;
    case pf::LogType::Warning:
        Log("<color=yellow>[System] " + condition + "</color>");
        break;
    case pf::LogType::Log:
        Log("[System] " + condition);
        break;
    }
}

void LoadLoggerScrollRect::UpdateMemoryUsage() {
    pf::canvas::Text* memory = memoryUsageText.Get();
    if (!memory || !IsLogging()) return;
    const auto bytes = static_cast<double>(pf::Profiler::GetTotalAllocatedMemoryLong());
    memory->SetText("<b>Total memory used: " + StringUtils::FormatFileSize(bytes) + "</b>");
}

} // namespace Kestrova
