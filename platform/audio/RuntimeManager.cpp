/*
 * Holds the loaded banks and the playing instances in one shared state and moves the playheads
 * forward once per engine frame. LoadBank parses JSON into event data, CreateInstance looks an
 * event up there and stores an instance under a fresh id, and the frame hook then advances, fades,
 * stops and erases it. The handle given out carries just that id, so it is looked up again when
 * used. Events of a bank that is still counting down are not found, and the countdown runs in the
 * same hook.
 */
#include "platform/audio/RuntimeManager.h"

#include <climits>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/audio/detail/AudioState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace pf::audio {

const char* ResultName(Result result) {
    switch (result) {
    case Result::OK: return "OK";
    case Result::ERR_EVENT_NOTFOUND: return "ERR_EVENT_NOTFOUND";
    case Result::ERR_INVALID_HANDLE: return "ERR_INVALID_HANDLE";
    case Result::ERR_NOTREADY: return "ERR_NOTREADY";
    case Result::ERR_FILE_BAD: return "ERR_FILE_BAD";
    case Result::ERR_EVENT_ALREADY_LOADED: return "ERR_EVENT_ALREADY_LOADED";
    case Result::ERR_INVALID_PARAM: return "ERR_INVALID_PARAM";
    }
    return "UNKNOWN";
}

namespace detail {

// The second static ties the reset hook to the first access, so it is registered once however
// often the state is asked for. The state is constructed before the hook that clears it.
AudioState& State() {
    static AudioState state;
    static const bool resetHooked = [] {
        Engine::AddStaticResetHook([] { RuntimeManager::Reset(); });
        return true;
    }();
    (void)resetHooked;
    return state;
}

// The pointer leads into a std::map node: it stays valid while other instances come and go, but
// dangles once this one is erased, for instance by CollectIfDone or UnloadBank.
InstanceData* FindInstance(std::uint64_t id) {
    auto& instances = State().instances;
    auto it = instances.find(id);
    return it == instances.end() ? nullptr : &it->second;
}

void Record(const InstanceData& instance, bool started) {
    auto& s = State();
    if (!s.recording || !instance.event) return;
    // Dropping before adding keeps the limit exact: with 1024 records waiting, the oldest goes and
    // the new one makes 1024 again.
    if (s.records.size() >= RuntimeManager::kRecordLimit) s.records.pop_front();
    s.records.push_back(EventRecord{instance.event->path, started});
}

// Takes the id and looks it up again, so an instance that is already gone is simply skipped. A
// pointer from FindInstance must not be used after this call.
void CollectIfDone(std::uint64_t id) {
    auto& instances = State().instances;
    auto it = instances.find(id);
    if (it != instances.end() && it->second.released && it->second.state == PlaybackState::Stopped)
        instances.erase(it);
}

namespace {

// Not part of AudioState: the hook belongs to the engine, which outlives a
// reset of the audio state; the token expires when the engine drops its hooks.
std::weak_ptr<int>& HookToken() {
    static std::weak_ptr<int> token;
    return token;
}

// Leaves the released flag and the map entry alone; erasing is a separate step, so the caller's
// reference is still good afterwards.
void StopNow(InstanceData& instance) {
    instance.state = PlaybackState::Stopped;
    instance.positionMs = 0.0;
    instance.fadeLeftMs = 0.0;
}

void Tick() {
    AudioState& s = State();
    // A bank loaded with a delay of 2 reaches 0 on the second tick, and FindEvent serves its
    // events from then on.
    for (auto& bank : s.banks)
        if (bank->framesUntilLoaded > 0) --bank->framesUntilLoaded;

    // Kept as a double, because a long playhead summed from small float steps would drift.
    const double deltaMs = static_cast<double>(Time::UnscaledDeltaTime()) * 1000.0;
    const int frame = Time::FrameCount();
    for (auto it = s.instances.begin(); it != s.instances.end();) {
        InstanceData& in = it->second;
        // An instance started during this frame has not played any of it yet.
        if (in.state != PlaybackState::Stopped && in.startFrame < frame) {
            if (in.state == PlaybackState::Starting) in.state = PlaybackState::Playing;
            if (!in.paused) {
                in.positionMs += deltaMs;
                const double length = in.event->lengthMs;
                if (in.event->loop) {
                    // The remainder also covers a frame longer than the event: 2010 ms into a 1000
                    // ms loop lands on 10. A zero length is kept out of fmod, which would give
                    // NaN.
                    in.positionMs = length > 0 ? std::fmod(in.positionMs, length) : 0.0;
                } else if (in.positionMs >= length) {
                    // Also ends a fading instance whose event runs out before its fade does; the
                    // check below then sees Stopped and leaves the fade alone. An event of length
                    // 0 stops on its first unpaused tick.
                    StopNow(in);
                }
                if (in.state == PlaybackState::Stopping) {
                    // With 500 ms of fade and 200 ms frames this goes 300, 100, -100, so the
                    // instance stops on the third frame.
                    in.fadeLeftMs -= deltaMs;
                    if (in.fadeLeftMs <= 0.0) StopNow(in);
                }
            }
        }
        // Outside the playback check, so a released instance that was already stopped is erased
        // too. The loop header has no increment because erase returns the next iterator.
        if (in.released && in.state == PlaybackState::Stopped)
            it = s.instances.erase(it);
        else
            ++it;
    }
}

} // namespace

void EnsureFrameHook() {
    Engine* engine = Engine::Current();
    // An unexpired token means a live engine still holds the hook, and a second one would advance
    // time twice per frame. Without an engine nothing is hooked, and a later call tries again.
    if (!engine || !HookToken().expired()) return;
    auto token = std::make_shared<int>(0);
    HookToken() = token;
    // The lambda's copy is what keeps the token alive once this function returns; drop the capture
    // and each call would add another hook.
    engine->AddPhaseHook(FramePhase::Input, [token] { Tick(); });
}

} // namespace detail

namespace {

using detail::BankData;
using detail::EventData;
using detail::State;

// Reads a whole, non-negative millisecond count; throws the reason.
int ReadMilliseconds(const nlohmann::json& event, const char* key) {
    auto it = event.find(key);
    if (it == event.end()) return 0;
    // The sign is tested for signed values alone, since a large unsigned one could turn negative
    // in long long. A value written as 500.0 is a float and is refused.
    if (!it->is_number_integer() || (!it->is_number_unsigned() && it->get<long long>() < 0))
        throw std::string("\"") + key + "\" must be a whole number of milliseconds, 0 or more";
    const auto value = it->get<unsigned long long>();
    if (value > static_cast<unsigned long long>(INT_MAX)) throw std::string("\"") + key + "\" is too large";
    return static_cast<int>(value);
}

// The JSON spelling picks the type: 2 becomes an Int, 2.0 a Float.
UserProperty ReadProperty(const std::string& name, const nlohmann::json& value) {
    UserProperty p;
    p.name = name;
    if (value.is_number_integer()) {
        // Unsigned values are compared as unsigned: 18446744073709551615 read as long long would
        // be -1 and pass for an int.
        const bool fits = value.is_number_unsigned() ? value.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                                                     : (value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX);
        if (!fits) throw "user property \"" + name + "\" is out of the int range";
        p.type = UserPropertyType::Int;
        p.intValue = static_cast<int>(value.get<long long>());
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // Checked before the cast, because converting a double outside the range of float is
        // undefined.
        if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38)
            throw "user property \"" + name + "\" is out of the float range";
        p.type = UserPropertyType::Float;
        p.floatValue = static_cast<float>(d);
    } else {
        throw "user property \"" + name + "\" must be a number";
    }
    return p;
}

// Works on a fresh BankData and touches no shared state, so a throw halfway leaves the loaded
// banks as they were. Reasons are thrown as std::string, which LoadBank catches by that type.
std::shared_ptr<BankData> ParseBank(std::string_view name, std::string_view bytes) {
    nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded()) throw std::string("not JSON");
    if (!root.is_object()) throw std::string("the root is not an object");
    auto events = root.find("events");
    if (events == root.end() || !events->is_array()) throw std::string("no \"events\" list");

    auto bank = std::make_shared<BankData>();
    bank->name = std::string(name);
    for (const auto& e : *events) {
        if (!e.is_object()) throw std::string("an event is not an object");
        auto path = e.find("path");
        if (path == e.end() || !path->is_string() || path->get_ref<const std::string&>().empty())
            throw std::string("an event has no \"path\"");
        auto data = std::make_shared<EventData>();
        data->path = path->get<std::string>();
        // Compares with the events read so far in this bank alone; the same path in another bank
        // is allowed.
        for (const auto& seen : bank->events)
            if (seen->path == data->path) throw "event \"" + data->path + "\" is listed twice";
        data->lengthMs = ReadMilliseconds(e, "length");
        data->fadeOutMs = ReadMilliseconds(e, "fadeOut");
        if (auto loop = e.find("loop"); loop != e.end()) {
            if (!loop->is_boolean()) throw "\"loop\" of \"" + data->path + "\" must be true or false";
            data->loop = loop->get<bool>();
        }
        if (auto props = e.find("properties"); props != e.end()) {
            if (!props->is_object()) throw "\"properties\" of \"" + data->path + "\" must be an object";
            // nlohmann::json keeps object keys sorted, so the properties come out in key order and
            // not in the order of the file.
            for (const auto& [key, value] : props->items()) data->properties.push_back(ReadProperty(key, value));
        }
        bank->events.push_back(std::move(data));
    }
    return bank;
}

// Finds pending banks as well, which is what makes a second load of a name fail while the first is
// still counting down.
std::shared_ptr<BankData> FindBank(std::string_view name) {
    for (auto& bank : State().banks)
        if (bank->name == name) return bank;
    return nullptr;
}

// While the first bank with a path is pending, a later one that is ready serves it. The owner is
// written on a hit alone.
std::shared_ptr<EventData> FindEvent(std::string_view path, const BankData** owner = nullptr) {
    for (auto& bank : State().banks) {
        if (bank->framesUntilLoaded > 0) continue;
        for (auto& event : bank->events)
            if (event->path == path) {
                if (owner) *owner = bank.get();
                return event;
            }
    }
    return nullptr;
}

std::uint64_t NextInstanceId() {
    // Never reset, so a handle kept across a reset cannot reach a new instance.
    static std::uint64_t next = 0;
    // Counting starts at 1, which leaves 0 to the default-made handle.
    return ++next;
}

} // namespace

void RuntimeManager::Initialize() { State().initialized = true; }

bool RuntimeManager::IsInitialized() { return State().initialized; }

Result RuntimeManager::LoadBank(std::string_view name, std::span<const std::uint8_t> bytes, bool loadSamples) {
    return LoadBank(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), loadSamples);
}

Result RuntimeManager::LoadBank(std::string_view name, std::string_view bytes, bool /*loadSamples*/) {
    Initialize();
    if (name.empty()) {
        LogError("[Audio] LoadBank: the bank name is empty");
        return Result::ERR_INVALID_PARAM;
    }
    // Comes before parsing, so a loaded name gives this answer even when the new bytes are bad.
    if (FindBank(name)) return Result::ERR_EVENT_ALREADY_LOADED;
    std::shared_ptr<BankData> bank;
    try {
        bank = ParseBank(name, bytes);
    } catch (const std::string& reason) {
        LogError("[Audio] LoadBank: \"" + std::string(name) + "\" is not a valid bank: " + reason);
        return Result::ERR_FILE_BAD;
    } catch (const std::exception& error) {
        LogError("[Audio] LoadBank: \"" + std::string(name) + "\" is not a valid bank: " + error.what());
        return Result::ERR_FILE_BAD;
    }
    // The delay is copied into the bank, so changing the setting later does not move loads already
    // pending.
    bank->framesUntilLoaded = State().loadDelayFrames;
    State().banks.push_back(std::move(bank));
    if (State().loadDelayFrames > 0) detail::EnsureFrameHook();
    return Result::OK;
}

bool RuntimeManager::HasBankLoaded(std::string_view name) { return FindBank(name) != nullptr; }

Result RuntimeManager::UnloadBank(std::string_view name) {
    auto& s = State();
    auto bank = FindBank(name);
    if (!bank) return Result::ERR_EVENT_NOTFOUND;
    // Instances go before their bank, since they hold a raw pointer to it. The local shared_ptr
    // keeps the bank alive through both steps.
    for (auto it = s.instances.begin(); it != s.instances.end();)
        it = it->second.bank == bank.get() ? s.instances.erase(it) : std::next(it);
    std::erase(s.banks, bank);
    return Result::OK;
}

Result RuntimeManager::GetBank(std::string_view name, Bank& bank) {
    auto data = FindBank(name);
    bank = data ? Bank(data) : Bank();
    return data ? Result::OK : Result::ERR_EVENT_NOTFOUND;
}

Result RuntimeManager::GetBankList(std::vector<Bank>& banks) {
    banks.clear();
    for (auto& bank : State().banks) banks.push_back(Bank(bank));
    return Result::OK;
}

void RuntimeManager::WaitForAllLoads() {
    for (auto& bank : State().banks) bank->framesUntilLoaded = 0;
}

bool RuntimeManager::AnyBankLoading() {
    for (auto& bank : State().banks)
        if (bank->framesUntilLoaded > 0) return true;
    return false;
}

Result RuntimeManager::GetEvent(std::string_view path, EventDescription& description) {
    auto event = FindEvent(path);
    description = event ? EventDescription(event) : EventDescription();
    return event ? Result::OK : Result::ERR_EVENT_NOTFOUND;
}

EventDescription RuntimeManager::GetEventDescription(std::string_view path) {
    EventDescription description;
    GetEvent(path, description);
    return description;
}

// The new instance is Stopped with its playhead at 0; the hook is ensured here so that a later
// start has something to move it. On failure the caller's handle is overwritten with an invalid
// one.
Result RuntimeManager::CreateInstance(std::string_view path, EventInstance& instance) {
    const BankData* owner = nullptr;
    auto event = FindEvent(path, &owner);
    if (!event) {
        instance = EventInstance();
        return Result::ERR_EVENT_NOTFOUND;
    }
    detail::InstanceData data;
    data.event = event;
    data.bank = owner;
    const std::uint64_t id = NextInstanceId();
    State().instances.emplace(id, std::move(data));
    instance = EventInstance(id);
    detail::EnsureFrameHook();
    return Result::OK;
}

EventInstance RuntimeManager::CreateInstance(std::string_view path) {
    EventInstance instance;
    CreateInstance(path, instance);
    return instance;
}

int RuntimeManager::InstanceCount() { return static_cast<int>(State().instances.size()); }

// Starting and Stopping do not count, so an instance started in this frame shows up after the next
// tick. Ids grow, so map order is creation order.
std::vector<std::string> RuntimeManager::PlayingEventPaths() {
    std::vector<std::string> paths;
    for (const auto& [id, instance] : State().instances)
        if (instance.state == PlaybackState::Playing && !instance.paused && instance.event)
            paths.push_back(instance.event->path);
    return paths;
}

void RuntimeManager::SetRecording(bool on) {
    State().recording = on;
    if (!on) State().records.clear();
}

std::vector<EventRecord> RuntimeManager::TakeRecords() {
    auto& records = State().records;
    std::vector<EventRecord> taken(std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    records.clear();
    return taken;
}

void RuntimeManager::SetLoadDelayFrames(int frames) { State().loadDelayFrames = frames < 0 ? 0 : frames; }

// The id counter and the frame hook are left in place; a tick after this simply finds empty lists.
void RuntimeManager::Reset() {
    auto& s = State();
    s.instances.clear();
    s.banks.clear();
    s.loadDelayFrames = 0;
    s.initialized = false;
    s.recording = false;
    s.records.clear();
}

} // namespace pf::audio
