/*
 * Carries one scenario element from its line to its end. ReadJob dequeues it and starts its
 * method, Proc updates that method, and Release stops it early; each way of ending goes through
 * Free, which reports to the line. Calls into a method can come back and end the job, so Proc and
 * Release compare `serial_` before and after the call.
 */
#include "tutorial/scenario/JobContext.h"

#include <exception>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Log.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/NumberParse.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"

namespace Scenario {

std::optional<std::string> JobContext::GetValue(std::string_view key) const {
    if (const std::string* value = dic.Find(std::string(key))) return *value;
    return std::nullopt;
}

template <>
std::int32_t JobContext::GetValue<std::int32_t>(std::string_view key) const {
    const std::optional<std::string> text = GetValue(key);
    // Only an absent parameter gives 0; a present but empty text still goes to the parser.
    return text ? pf::ParseInt32(*text) : 0;
}

template <>
float JobContext::GetValue<float>(std::string_view key) const {
    const std::optional<std::string> text = GetValue(key);
    return text ? pf::ParseSingle(*text) : 0.f;
}

template <>
bool JobContext::GetValue<bool>(std::string_view key) const {
    const std::optional<std::string> text = GetValue(key);
    return text ? pf::ParseBool(*text) : false;
}

template <>
std::optional<std::string> JobContext::GetValue<std::optional<std::string>>(std::string_view key) const {
    return GetValue(key);
}

bool JobContext::EndsBatch() const {
    const std::string* block = dic.Find("block");
    // Unlike the bool read, this does not convert: "TRUE" counts, and any other text is simply
    // false.
    return block && pf::ascii::EqualsIgnoreCase(*block, "true");
}

ParameterMap JobContext::ParseXmlToDictionary(const pf::XmlNode& node) {
    ParameterMap map;
    try {
        for (pf::XmlAttribute& attribute : node.Attributes()) map.Set(attribute.name, std::move(attribute.value));
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
    }
    // After an error the map keeps whatever was set before it.
    return map;
}

// Call it on a free context only: `host` is overwritten without a Report to the previous line.
bool JobContext::ReadJob(const std::shared_ptr<JobQueue>& line) {
    ++serial_;
    objDic.clear();
    dic.clear();
    method.reset();
    // Set before the lookup, so that Free can report the dequeued job to its line even when no
    // method is found.
    host = line;
    job = line->Dequeue();
    ZuLogger::Debug(job.OuterXml());

    const std::string name = job.Name();
    try {
        method = manager_->CreateMethod(name);
    } catch (const std::exception&) {
        method.reset();
    }
    if (!method) {
        ZuLogger::LogError("Not registered type of scenario method: " + name);
        Free();
        return false;
    }

    // Keeps the method alive through Start, which may end the job and reset `method`.
    const std::shared_ptr<ScenarioMethod> playing = method;
    try {
        dic = ParseXmlToDictionary(job);
        playing->Parse(dic);
        playing->Start(*this);
    } catch (const std::exception& error) {
        ZuLogger::LogError("[ScenarioManager] " + name + " failed to start: " + pf::ExceptionText(error));
    }
    // True means a method was found, not that it started without error or is still running.
    return true;
}

void JobContext::Proc() {
    if (!host || !method) return;
    const std::uint64_t serial = serial_;
    // Held for the call: the method may stop the interpreter, and with it
    // this job, from inside its own Update.
    const std::shared_ptr<ScenarioMethod> playing = method;
    bool finished = false;
    try {
        finished = playing->Update(*this);
    } catch (const std::exception& error) {
        ZuLogger::LogError("[ScenarioManager] " + job.Name() + " ended by an error: " + pf::ExceptionText(error));
        finished = true;
    }
    // Say the job has serial 7 and its Update stops the interpreter: Free makes it 8, and this
    // step leaves. Without the check, a finished result could free a job the context has taken
    // since.
    if (serial != serial_) return;
    if (finished) Free();
}

void JobContext::Release() {
    if (!host) return;
    const std::uint64_t serial = serial_;
    if (const std::shared_ptr<ScenarioMethod> playing = method) {
        try {
            playing->Release();
        } catch (const std::exception& error) {
            ZuLogger::LogError("[ScenarioManager] " + job.Name() + " release: " + pf::ExceptionText(error));
        }
    }
    // If the method's own Release already ended the job, a second Free would advance the serial
    // again or end a newer job.
    if (serial == serial_) Free();
}

void JobContext::Free() {
    ++serial_;
    // Reports before letting go, since this may be the last reference to the line.
    if (host) host->Report();
    host.reset();
    method.reset();
}

} // namespace Scenario
