#pragma once
// One running job of the interpreter: the line it belongs to, the method
// element, its parameters and the method object playing it. Contexts are
// pooled by the interpreter; a context without a host line is free.
//
// Parameters are texts. The typed reads give 0, 0, false or none for an
// absent parameter and convert a present one as .NET's Convert does
// (invariant culture: "12", "-3", "0.5", "True" in any case); a text that
// does not convert raises pf::FormatException (or pf::OverflowException)
// to the method that asked.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lib/Xml.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace Scenario {

class JobQueue;
class ScenarioManager;

class JobContext {
public:
    explicit JobContext(ScenarioManager& manager) : manager_(&manager) {}

    bool Active() const { return host != nullptr; }
    const pf::XmlNode& GetJobNode() const { return job; }
    // The interpreter the job runs in.
    ScenarioManager& p_manager() const { return *manager_; }

    // The parameter's text, or none when absent.
    std::optional<std::string> GetValue(std::string_view key) const;
    template <class T>
    T GetValue(std::string_view key) const;
    bool IsContainsValue(std::string_view key) const { return dic.ContainsKey(std::string(key)); }
    // Replaces or adds a parameter (for later steps of the same job).
    void SetValue(const std::string& key, std::string value) { dic.Set(key, std::move(value)); }

    void SetObject(const std::string& key, std::any value) { objDic.Set(key, std::move(value)); }
    // The object under the key when it is a T, else none.
    template <class T>
    T* GetObject(const std::string& key) {
        std::any* held = objDic.Find(key);
        return held ? std::any_cast<T>(held) : nullptr;
    }

    // Takes the next element of `line` and starts its job. False, with the
    // context free again, when no method is registered under the element's
    // name. Errors of the method's Start are logged; the job runs on.
    bool ReadJob(const std::shared_ptr<JobQueue>& line);
    // The frame's Update of the job; finished (true, or an error, logged)
    // frees the context.
    void Proc();
    // Stops an unfinished job: the method's Release, then the context is
    // free.
    void Release();

    // The element's parameters by name, in document order.
    static ParameterMap ParseXmlToDictionary(const pf::XmlNode& node);

    // The element read carries block="true" (after the method's Parse).
    bool EndsBatch() const;

    std::shared_ptr<JobQueue> host;
    pf::XmlNode job;
    ParameterMap dic;
    pf::OrderedMap<std::string, std::any> objDic;
    std::shared_ptr<ScenarioMethod> method;

private:
    // The job ended (finished or stopped): the line counts one job fewer.
    void Free();

    ScenarioManager* manager_;
    // Changes with every job taken and every job ended, so a step that
    // outlives its job (a method that stopped the interpreter from its own
    // Update) touches nothing of the context's next job.
    std::uint64_t serial_ = 0;
};

template <>
std::int32_t JobContext::GetValue<std::int32_t>(std::string_view key) const;
template <>
float JobContext::GetValue<float>(std::string_view key) const;
template <>
bool JobContext::GetValue<bool>(std::string_view key) const;
template <>
std::optional<std::string> JobContext::GetValue<std::optional<std::string>>(std::string_view key) const;

} // namespace Scenario
