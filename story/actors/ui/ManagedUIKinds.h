#pragma once
// The kinds of managed UI: interfaces derived from IManagedUI that the
// stock panels implement, and the kind key the UI manager compares to make
// one stock panel per kind.
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Task.h"
#include "story/engine/ActorServices.h"

namespace Kestrova {

enum class SaveLoadUIPresentationMode { QuickLoad = 0, Load = 1, Save = 2 };

class ISaveLoadUI : public virtual IManagedUI {
public:
    virtual SaveLoadUIPresentationMode PresentationMode() const = 0;
    virtual void SetPresentationMode(SaveLoadUIPresentationMode mode) = 0;
    virtual SaveLoadUIPresentationMode GetLastLoadMode() const = 0;
};

class ISettingsUI : public virtual IManagedUI {};

class IBacklogUI : public virtual IManagedUI {
public:
    virtual void AddMessage(const std::string& message, const std::string& actorId,
                            const std::string& voiceClipName) = 0;
    virtual void AppendMessage(const std::string& message, const std::string& voiceClipName) = 0;
    virtual void Clear() = 0;
};

class ICGGalleryUI : public virtual IManagedUI {
public:
    virtual int CGCount() const = 0;
};

class ITipsUI : public virtual IManagedUI {
public:
    virtual int TipsCount() const = 0;
};

class IConfirmationUI : public virtual IManagedUI {
public:
    // True when the player confirmed.
    virtual pf::Task<bool> ConfirmAsync(const std::string& message) = 0;
};

class IVariableInputUI : public virtual IManagedUI {
public:
    virtual void Show(const std::string& variableName, const std::string& summary, bool playOnSubmit) = 0;
    using IManagedUI::Show;
};

class IExternalScriptsUI : public virtual IManagedUI {};
class ILoadingUI : public virtual IManagedUI {};
class IMovieUI : public virtual IManagedUI {};
// The row of play buttons (save, load, skip, ...) shown during a story.
class IControlPanelUI : public virtual IManagedUI {};

// IManagedUI, then every kind above (and the core's title and debug kinds)
// that the UI implements. C++ cannot read a class's declaration order, so
// the kinds follow this fixed order; for a class of one kind, as every
// stock panel is, the key is the same.
std::vector<std::type_index> ManagedUIKindKey(const IManagedUI& ui);

} // namespace Kestrova
