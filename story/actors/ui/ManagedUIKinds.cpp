/*
 * Builds a UI's kind key by testing the object against each kind interface in turn, so the key
 * depends on what the object implements at run time, not on the type of the reference passed in.
 */
#include "story/actors/ui/ManagedUIKinds.h"

#include "story/engine/ConsoleCommands.h"

namespace Kestrova {

namespace {
template <class Kind>
void AddKindIfImplemented(const IManagedUI& ui, std::vector<std::type_index>& key) {
    if (dynamic_cast<const Kind*>(&ui)) key.emplace_back(typeid(Kind));
}
} // namespace

// A LoadingPanel gives IManagedUI, then ILoadingUI. A kind without a line here leaves no trace in
// the key, and moving a line changes the key of a class with several kinds.
std::vector<std::type_index> ManagedUIKindKey(const IManagedUI& ui) {
    std::vector<std::type_index> key{typeid(IManagedUI)};
    AddKindIfImplemented<ITitleUI>(ui, key);
    AddKindIfImplemented<ISaveLoadUI>(ui, key);
    AddKindIfImplemented<ISettingsUI>(ui, key);
    AddKindIfImplemented<IBacklogUI>(ui, key);
    AddKindIfImplemented<ICGGalleryUI>(ui, key);
    AddKindIfImplemented<ITipsUI>(ui, key);
    AddKindIfImplemented<IConfirmationUI>(ui, key);
    AddKindIfImplemented<IVariableInputUI>(ui, key);
    AddKindIfImplemented<IExternalScriptsUI>(ui, key);
    AddKindIfImplemented<ILoadingUI>(ui, key);
    AddKindIfImplemented<IMovieUI>(ui, key);
    AddKindIfImplemented<IControlPanelUI>(ui, key);
    AddKindIfImplemented<IDebugInfoUI>(ui, key);
    return key;
}

} // namespace Kestrova
