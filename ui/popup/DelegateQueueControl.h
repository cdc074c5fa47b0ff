#pragma once
// Queued actions run one after another, each after its own delay: the
// battle's event banner queues its timed steps here and empties the queue
// when the banner is hidden.
//
// An entry is a target, a method of the target's class and its arguments.
// Methods are not found by reflection: each class lists the methods that may
// be queued in its own table (RegisterMethod<T>), and addEntry looks the name
// up there when the entry is queued; an unknown name is logged and nothing is
// queued.
//
// A run (EnqueByTimeTable): wait one frame; with the queue empty wait one
// more and end; otherwise count the head entry's delay down (the frame's
// delta, then each fixed-step tick's) and run the head entry. When entries
// remain and the component is active and enabled, a new run takes the next
// one; the run of the last pending entry makes the control idle again.
//
// - Decided: a delay counts as elapsed within a microsecond, as the engine's
//   waits do, so a delay that is a sum of fixed steps ends on the tick that
//   reaches it and not one tick later through float rounding.
// - Decided: an entry whose target was destroyed before its time is dropped
//   (logged with its method name); the run goes on with the next entry.
// - Decided: an exception thrown by a queued method is logged with the
//   method's name and the run goes on, so one failing step cannot leave the
//   control running for ever (no new run could start).
// - Decided: an entry run as the last pending one that queues more work
//   leaves one run going, not two: when it started a run itself (through
//   EnqueByTimeTable) no second run follows, and when it only queued, the
//   follow-up run takes the new entries and the control counts as running.
// - The run is a routine of this component: deactivating its object ends
//   it; the owner then sets IsEndExcute and calls ClearQueue, as the banner
//   does.
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class DelegateQueueControl : public pf::ScriptBehaviour {
public:
    using Params = std::vector<pf::MessageArg>;
    using Action = std::function<void()>;
    // A queued method: called with its target (never null) and the arguments.
    using Method = std::function<void(pf::Component& target, const Params& params)>;

    struct Entry {
        pf::Ref<pf::Component> _targetObj;
        // False for a plain action queued without a target: it always runs.
        bool hasTarget = false;
        Params _params;
        std::string methodName;
        Method _method;
        Action action;
        float _delayTime = 0.f;
    };

    // --- the per-class method tables ---
    template <class T>
    static void RegisterMethod(std::string name, void (T::*fn)(const Params&)) {
        Table<T>()[std::move(name)] = [fn](pf::Component& c, const Params& p) { (static_cast<T&>(c).*fn)(p); };
    }
    template <class T>
    static void RegisterMethod(std::string name, void (T::*fn)()) {
        Table<T>()[std::move(name)] = [fn](pf::Component& c, const Params&) { (static_cast<T&>(c).*fn)(); };
    }
    template <class T>
    static bool HasMethod(std::string_view name) {
        return Table<T>().find(std::string(name)) != Table<T>().end();
    }

    // --- queueing ---
    // Queues `methodType` of T's table on targetObj with its arguments.
    // Returns false (logged) for a null target or a name T's table lacks.
    template <class T>
    bool addEntry(T* targetObj, float delayTime, Params param, std::string_view methodType) {
        auto& table = Table<T>();
        auto it = table.find(std::string(methodType));
        if (!targetObj || it == table.end()) {
            LogRefused(methodType, targetObj != nullptr);
            return false;
        }
        Entry e;
        e._targetObj = targetObj;
        e.hasTarget = true;
        e._params = std::move(param);
        e.methodName = std::string(methodType);
        e._method = it->second;
        e._delayTime = delayTime;
        Queue().push_back(std::move(e));
        return true;
    }
    template <class T>
    bool addEntry(T* targetObj, float delayTime, std::initializer_list<pf::MessageArg> param,
                  std::string_view methodType) {
        return addEntry(targetObj, delayTime, Params(param), methodType);
    }
    // A parameterless action. With a target, the action is dropped when the
    // target is gone by its time.
    void addEntry(float delayTime, Action action, pf::Component* target = nullptr);

    void EnqueByTimeTable();
    // Ends a counting delay at once (the head entry runs at the next tick).
    void SkipDelayTime();
    bool IsRemainQueue() const { return !queue_.empty(); }
    void ClearQueue() { queue_.clear(); }
    bool IsEndExcute() const { return isEndExcute; }
    void set_IsEndExcute(bool value) { isEndExcute = value; }

    std::size_t Count() const { return queue_.size(); }
    float CurrentDelayTime() const { return static_cast<float>(currentDelayTime); }

    bool isEndExcute = true;

    void OnDestroy() override;

private:
    template <class T>
    static std::map<std::string, Method, std::less<>>& Table() {
        static std::map<std::string, Method, std::less<>> table;
        return table;
    }
    static void LogRefused(std::string_view method, bool hadTarget);
    std::deque<Entry>& Queue() { return queue_; }

    void StartRun();
    pf::Routine ExcuteEnqueByTimeTable();
    void DequeueSceanrioStep();

    // Counted in double: a delay that is a sum of float frame steps must not
    // drift past the tolerance over a few hundred steps.
    double currentDelayTime = 0.0;
    std::deque<Entry> queue_;
    unsigned runsStarted_ = 0;
};
