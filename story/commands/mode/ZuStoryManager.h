#pragma once
// The base of the story managers: how a story info becomes a playing script.
// StartStory (outside the lobby's matchmaking) binds the info and the
// caller's end callback, end flag and variables, loads the info's script
// asset through the resource manager, merges the localised body into it line
// by line and hands the script to ZuKestrovaManager; any failure takes
// ReturnPreviousTask (the engine destroyed, the end callback called).
//
// The merge keeps every asset line that begins with "@", ";" or "#" and
// replaces the others, in order, by the body's lines ("\r" and "\n" written
// as two characters become line breaks).
//
// Decided:
// - A body line that would read as anything but text (beginning, after its
//   blanks, with "@", ";", "#" or ">": a command, comment, label or define)
//   refuses the story through the failure path: the body is downloaded text,
//   and must not run commands of its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app/ZuSingleton.h"
#include "story/commands/mode/ZuStoryTypes.h"

namespace Kestrova {
class Script;
} // namespace Kestrova

class ZuStoryManagerBase : public IZuStoryManager {
public:
    virtual void Init();
    void StartStory(std::shared_ptr<const IZuStoryInfo> storyInfo, std::function<void()> endCallback, bool isEndDestroy,
                    ZuStoryVariables variables) override;
    void ReturnPreviousTask() override;
    void FinishStory() override;
    void StartSetting() override {}
    std::string GetScriptName() const override;
    std::string GetBodyText() const override;
    virtual void StartScript();

    // The asset's lines with the body's merged in; none (logged) when the
    // body runs out before a non-empty asset line or holds a line that is not text.
    static std::optional<std::string> ReformScriptLocalization(const std::string& assetText, const std::string& body);

    const std::shared_ptr<const IZuStoryInfo>& p_bindStoryInfo() const { return _bindStoryInfo; }

protected:
    // The merged script of the bound info; false (ReturnPreviousTask called) when it cannot be made.
    bool LoadKestoScript();

    std::shared_ptr<const Kestrova::Script> _script;
    std::function<void()> _endStoryCallback;
    bool _isEndDestroy = true;
    ZuStoryVariables _variables;
    std::shared_ptr<const IZuStoryInfo> _bindStoryInfo;
};

// A story manager T: one instance, made on first use (ZuSingleton).
template <class T>
class ZuStoryManager : public ZuSingleton<T>, public ZuStoryManagerBase {};
