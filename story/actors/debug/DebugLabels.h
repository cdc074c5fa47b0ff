#pragma once
// Two labels for development builds of the engine UI: the engine's version,
// and a log of resource loading (the provider manager's messages and the
// engine's own log lines) while the provider manager logs resource loading.
#include <string>

#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ScriptableControls.h"

namespace Kestrova {

class ResourceProviderManager;

// Sets the UI text on its object to "Kestrova <version>", a line break and
// "Build <date>" when it starts; a missing version record leaves the text.
class EngineVersionText : public pf::ScriptBehaviour {
public:
    static constexpr const char* FullTypeName = "Kestrova.EngineVersionText";
    void Start() override;
};

class LoadLoggerScrollRect : public KestroCommon::ScriptableUIComponent<pf::canvas::ScrollRect> {
public:
    static constexpr const char* FullTypeName = "Kestrova.LoadLoggerScrollRect";
    // A message that brings the log to this many characters drops its oldest line.
    static constexpr std::size_t MaxLogCharacters = 10001;

    // Template references; the memory line may be missing.
    pf::Ref<pf::canvas::Text> loggerText;
    pf::Ref<pf::canvas::Text> memoryUsageText;

    // Only while the provider manager logs resource loading.
    void Log(const std::string& message);
    void LogResourceProviderMessage(const std::string& message);
    // Errors, failed assertions and exceptions in red, warnings in yellow.
    void LogDebug(const std::string& condition, const std::string& stackTrace, pf::LogType type);
    void UpdateMemoryUsage();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnRemove() override;

private:
    bool IsLogging() const;

    ResourceProviderManager* providersManager_ = nullptr;
    bool subscribed_ = false;
    pf::EventToken providerToken_{};
    pf::LogHandlerId logHandler_ = 0;
};

} // namespace Kestrova
