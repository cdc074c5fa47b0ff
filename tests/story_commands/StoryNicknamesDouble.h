/*
 * Stands in for the nickname service by recording requests instead of answering them. A check or a
 * creation is queued with its callbacks, and nothing more happens until the test calls an
 * answering method, which takes the oldest entry out and runs one callback. Rules and account
 * values answer at once from plain fields that the test sets directly.
 */
#pragma once
// The nickname popup's role as a test plays it: the player's account, the
// rules' answers by name, and the duplicate checks and creations held until
// the test answers them (Free, Fail, Create).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "story/commands/mode/StoryModeRoles.h"

namespace storymode_test {

struct StoryNicknamesDouble : dw::StoryNicknames {
    // A check leaves onCreated empty and a creation leaves onFree empty; onFailure is passed in
    // for both.
    struct Pending {
        std::string name;
        std::function<void()> onFree;
        std::function<void(const std::string&)> onCreated;
        FailureCallback onFailure;
    };

    bool newUser = true;
    std::string nickname;
    std::map<std::string, Rule> refused;
    std::vector<Pending> checks;
    std::vector<Pending> creations;
    int opened = 0, created = 0;

    bool IsNewUser() const override { return newUser; }
    std::string Nickname() const override { return nickname; }
    void SetNickname(const std::string& name) override { nickname = name; }
    RuleAnswer CheckRules(const std::string& wished) const override {
        // Only names listed in refused are turned down, with their mapped rule; any other name
        // gets a default RuleAnswer.
        const auto found = refused.find(wished);
        return found == refused.end() ? RuleAnswer{} : RuleAnswer{false, found->second};
    }
    void CheckDuplicate(const std::string& wished, std::function<void()> onFree, FailureCallback onFailure) override {
        checks.push_back({wished, std::move(onFree), {}, std::move(onFailure)});
    }
    void CreateNickname(const std::string& wished, std::function<void(const std::string&)> onCreated,
                        FailureCallback onFailure) override {
        creations.push_back({wished, {}, std::move(onCreated), std::move(onFailure)});
    }
    void ReportOpened() override { ++opened; }
    void ReportCreated() override { ++created; }

    // Answers the oldest waiting check or creation.
    void Free() { Take(checks).onFree(); }
    // Passes the stored name to the callback only; nickname changes when the code under test calls
    // SetNickname.
    void Created(const std::string& stored) { Take(creations).onCreated(stored); }
    void FailCheck(std::optional<std::int32_t> code) { Take(checks).onFailure(Failure{code, "failed"}); }
    void FailCreation(std::optional<std::int32_t> code) { Take(creations).onFailure(Failure{code, "failed"}); }

    // Removes the entry before its callback runs, so a request made inside that callback queues
    // behind the remaining ones. The list must not be empty, since front() would then be
    // undefined.
    static Pending Take(std::vector<Pending>& list) {
        Pending first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
};

} // namespace storymode_test
