#pragma once
// The save-and-load menu: three paged grids of slots over the state
// service's files, the numbered game saves as save targets and as load
// sources and the quick saves as load sources. It saves, loads and deletes
// through the state service, asks the confirmation dialog before it
// overwrites or deletes a save, mirrors the quick-save rotation, and blocks
// every story input while visible. Each grid's slots are built once, at the
// UI manager's start, and never read from disk again.
//
// Decided:
// - A slot object is named after its slot id ("GameSave001"), so a slot of
//   a grid reads "SaveGrid/GameSave001" whichever page shows it.
// - A save that fails (a write error, a refused id) is logged and leaves
//   the menu interactable again, its slots as they were; a load that fails
//   before anything was reset is logged and shows the menu again.
// - While a save waits (for the overwrite question or the files), slot
//   clicks of the menu do nothing, so one tap cannot save twice.
// - With no confirmation dialog a used slot is never overwritten nor
//   deleted (logged): nothing is lost without the player's yes.
// - A slot file that cannot be read shows as empty; the file stays, and
//   saving onto it still asks before overwriting.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/Texture.h"
#include "platform/lib/DateTime.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableGrid.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

class GameStateSlot : public KestroCommon::ScriptableGridSlot {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameStateSlot";
    using OnDeleteClicked = std::function<void(const std::string& slotId)>;

    GameStateSlot() = default;
    // Settings and references; the copy holds no state and no thumbnail of its own.
    GameStateSlot(const GameStateSlot& other);
    ~GameStateSlot() override;

    // Managed text of "UISaveLoadMenu".
    static std::string EmptySlotLabel;

    std::shared_ptr<GameStateMap> State;
    pf::Ref<KestroCommon::ScriptableButton> deleteButton;
    pf::Ref<pf::canvas::Text> titleText;
    pf::Ref<pf::canvas::RawImage> thumbnailImage;
    // The engine's white texture when the template sets none.
    pf::Ref<pf::Texture> emptySlotThambnail;
    OnDeleteClicked onDeleteClickedAction;

    // None gives SetEmptyState.
    void SetState(std::shared_ptr<GameStateMap> state);
    void SetEmptyState();

    void OnPointerEnter(pf::canvas::PointerEventData& eventData) override;
    void OnPointerExit(pf::canvas::PointerEventData& eventData) override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    // The save time of a state; MinValue (logged) for a stored time that does not read.
    static pf::DateTime SaveTimeOf(const GameStateMap& state);

    class Constructor {
    public:
        Constructor(const GameStateSlot* prototype, std::string id, std::shared_ptr<GameStateMap> state,
                    OnClicked onClicked, OnDeleteClicked onDeleteClicked);
        GameStateSlot* ConstructedSlot = nullptr;
    };

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void Unsubscribe();
    void ReleaseThumbnail();

    pf::Ref<KestroCommon::ScriptableButton> subscribedDelete_;
    pf::EventToken deleteToken_{};
    // The texture a state's thumbnail was read into: this slot's to destroy.
    pf::Ref<pf::Texture2D> ownThumbnail_;
};

class GameStateSlotsGrid : public KestroCommon::ScriptableGrid<GameStateSlot> {
public:
    static constexpr const char* FullTypeName = "Kestrova.GameStateSlotsGrid";
    // The latest save time among the slots that hold a state; none when none does.
    std::optional<pf::DateTime> LastSaveDateTime() const;
};

class SaveLoadMenu : public KestroCommon::ScriptableUIBehaviour, public ISaveLoadUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.SaveLoadMenu";

    SaveLoadMenu() { isVisibleOnCreate = false; }
    SaveLoadMenu(const SaveLoadMenu& other);

    pf::Ref<pf::canvas::Toggle> quickLoadToggle, saveToggle, loadToggle;
    pf::Ref<GameStateSlotsGrid> quickLoadGrid, saveGrid, loadGrid;

    SaveLoadUIPresentationMode PresentationMode() const override { return presentationMode_; }
    void SetPresentationMode(SaveLoadUIPresentationMode mode) override;
    SaveLoadUIPresentationMode GetLastLoadMode() const override;
    pf::Task<void> InitializeAsync() override;

    // None without a state service.
    GameStateSlotManager* SlotManager() const;

    // The slot handlers, as the slots call them; each runs on by itself.
    pf::Task<void> HandleLoadSlotClicked(std::string slotId);
    pf::Task<void> HandleSaveSlotClicked(std::string slotId);
    pf::Task<void> HandleDeleteSlotClicked(std::string slotId);
    pf::Task<void> HandleDeleteQuickLoadSlotClicked(std::string slotId);

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    // Asks, then deletes the slot's file and empties the slot in the grids
    // that show it (a game save's two, or the quick saves' one).
    pf::Task<void> DeleteConfirmedAsync(std::string slotId, bool quick);
    void HandleGameSaveFinished(const GameSaveLoadArgs& args);
    IConfirmationUI* Confirmation();
    // The grid of the mode shown, the others hidden.
    void ShowGridOf(SaveLoadUIPresentationMode mode);
    GameStateSlotsGrid* GridOf(SaveLoadUIPresentationMode mode) const;
    pf::SceneObject* PageOf(const GameStateSlotsGrid* grid) const;
    void BindTabs();
    void UnbindTabs();
    void Unsubscribe();

    SaveLoadUIPresentationMode presentationMode_ = SaveLoadUIPresentationMode::QuickLoad;
    StateManager* stateManager_ = nullptr;
    IConfirmationUI* confirmationUI_ = nullptr;
    pf::Ref<pf::Component> confirmationComponent_;
    bool saving_ = false;
    bool subscribed_ = false, registered_ = false;
    pf::EventToken saveFinishedToken_{};
    struct TabBinding {
        pf::Ref<pf::canvas::Toggle> toggle;
        pf::EventToken token{};
    };
    TabBinding tabs_[3];
};

class SaveLoadMenuReturnButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.SaveLoadMenuReturnButton";

protected:
    void OnCreate() override;
    void OnButtonClick() override;

private:
    pf::Ref<SaveLoadMenu> saveLoadMenu_;
};

} // namespace Kestrova
