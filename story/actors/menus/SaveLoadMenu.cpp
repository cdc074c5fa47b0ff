/*
 * Shows saved games in three grids (save, load, quick load) and carries out the clicks on them.
 * InitializeAsync fills the grids from the slot manager, giving every slot its click and delete
 * handlers; these run as coroutines that ask for confirmation where needed, call the state service
 * and then redraw the slots concerned. An ordinary save has a slot of the same id in both the save
 * and the load grid, so changes go to both. The menu can be destroyed during any wait, so each
 * coroutine holds a reference to it and tests that before using members again.
 */
#include "story/actors/menus/SaveLoadMenu.h"

#include <array>
#include <exception>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "story/actors/menus/MenuFailures.h"
#include "story/actors/menus/MenuTexts.h"
#include "story/engine/Engine.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

// The wording of a slot without a save; slot number 3 then reads "3. Empty".
std::string GameStateSlot::EmptySlotLabel = "Empty";

// --- the slot ---

GameStateSlot::GameStateSlot(const GameStateSlot& other)
    : ScriptableGridSlot(other), deleteButton(other.deleteButton), titleText(other.titleText),
      thumbnailImage(other.thumbnailImage), emptySlotThambnail(other.emptySlotThambnail),
      onDeleteClickedAction(other.onDeleteClickedAction) {}

// Covers a slot destroyed without OnRemove having run. After OnRemove the reference is already
// cleared and this does nothing.
GameStateSlot::~GameStateSlot() { ReleaseThumbnail(); }

// Creates the slot through the base constructor and then attaches what is specific to saved games.
// The state is only stored here; OnStart draws it.
GameStateSlot::Constructor::Constructor(const GameStateSlot* prototype, std::string id,
                                        std::shared_ptr<GameStateMap> state, OnClicked onClicked,
                                        OnDeleteClicked onDeleteClicked) {
    KestroCommon::ScriptableGridSlot::Constructor<GameStateSlot> made(prototype, id, std::move(onClicked));
    ConstructedSlot = made.ConstructedSlot;
    // Without a constructed slot there is nothing to fill in, and ConstructedSlot stays null for
    // the caller.
    if (!ConstructedSlot) return;
    ConstructedSlot->gameObject()->SetName(id);
    ConstructedSlot->State = std::move(state);
    ConstructedSlot->onDeleteClickedAction = std::move(onDeleteClicked);
}

// The copy constructor takes over the prototype's references, and this exchanges them for the
// clone's own parts. The texture for empty slots is left out, so all clones share the one of the
// prototype.
void GameStateSlot::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableGridSlot::RemapClonedReferences(remap);
    pf::RemapClonedRef(deleteButton, remap);
    pf::RemapClonedRef(titleText, remap);
    pf::RemapClonedRef(thumbnailImage, remap);
}

void GameStateSlot::OnCreate() {
    ScriptableGridSlot::OnCreate();
    using Required = ObjectUtils::Required;
    ObjectUtils::AssertRequiredObjects(
        this, {Required::Of(deleteButton), Required::Of(titleText), Required::Of(thumbnailImage)});
    // Guarantees a picture for empty slots even when none was assigned.
    if (!emptySlotThambnail) emptySlotThambnail = pf::Texture2D::WhiteTexture();
}

void GameStateSlot::OnShow() {
    ScriptableGridSlot::OnShow();
    // Drops an earlier subscription first, so that showing the slot twice does not make one click
    // call the delete handler twice.
    Unsubscribe();
    if (deleteButton) {
        // Remembers the very button the token belongs to, so that Unsubscribe removes it there
        // even if deleteButton has been changed since.
        subscribedDelete_ = deleteButton;
        deleteToken_ = deleteButton->OnButtonClicked.Add([this] {
            // Id and the action are read at the click, not at the subscription, so the current
            // values count.
            if (onDeleteClickedAction) onDeleteClickedAction(Id);
        });
    }
}

void GameStateSlot::OnHide() {
    ScriptableGridSlot::OnHide();
    Unsubscribe();
}

void GameStateSlot::OnRemove() {
    Unsubscribe();
    ReleaseThumbnail();
    ScriptableGridSlot::OnRemove();
}

// May be called repeatedly: once the reference is cleared, further calls do nothing. OnShow,
// OnHide and OnRemove rely on this.
void GameStateSlot::Unsubscribe() {
    if (subscribedDelete_) subscribedDelete_->OnButtonClicked.Remove(deleteToken_);
    subscribedDelete_.Reset();
}

// Destroys only a texture that SetState has recorded as this slot's own. The shared white texture
// and the empty-slot texture are never recorded, so other slots can go on using them. The copy
// constructor does not take ownThumbnail_ over, so a clone never destroys its prototype's picture.
void GameStateSlot::ReleaseThumbnail() {
    if (ownThumbnail_) pf::Destroy(ownThumbnail_.Get());
    ownThumbnail_.Reset();
}

void GameStateSlot::OnStart() {
    ScriptableGridSlot::OnStart();
    // The delete button starts hidden and appears only while the pointer is over the slot.
    if (deleteButton) deleteButton->SetIsVisible(false);
    // Draws the state that the constructor stored; a null state draws the empty slot.
    SetState(State);
}

// A time that cannot be read is logged and replaced by the smallest date, so one damaged save does
// not stop the grid from being drawn. Such a save still counts as present but loses every
// comparison with one whose time is later.
pf::DateTime GameStateSlot::SaveTimeOf(const GameStateMap& state) {
    try {
        return state.SaveDateTime();
    } catch (const std::exception& e) {
        ZuLogger::LogWarning(std::string("A saved game's time `") + state.saveDateTime + "` does not read: " + e.what());
        return pf::DateTime::MinValue;
    }
}

// Redraws the slot for a save, or as empty for null, and keeps the state for later use by the grid
// and by the quick-save rotation. The caller may pass the slot's own State, because the parameter
// is a separate shared pointer.
void GameStateSlot::SetState(std::shared_ptr<GameStateMap> state) {
    if (!state) {
        SetEmptyState();
        return;
    }
    // This switches the whole button object on for a filled slot; whether it is visible is a
    // separate matter, decided by the pointer handlers.
    if (deleteButton) deleteButton->gameObject()->SetActive(true);
    if (titleText) titleText->SetText(pf::Format("{0}. {1:yyyy-MM-dd HH:mm:ss}", NumberInGrid(), SaveTimeOf(*state)));
    if (thumbnailImage) {
        pf::Texture2D* thumbnail = nullptr;
        // A thumbnail that cannot be read only costs the picture: the pointer stays null, the
        // empty-slot texture is used below, and the save can still be loaded.
        try {
            thumbnail = state->GetThumbnail();
        } catch (const std::exception& e) {
            ZuLogger::LogWarning(std::string("A saved game's thumbnail does not read: ") + e.what());
        }
        ReleaseThumbnail();
        // From here on the slot is responsible for destroying this texture. The white one is
        // shared by everybody and must not be recorded.
        if (thumbnail && thumbnail != pf::Texture2D::WhiteTexture()) ownThumbnail_ = thumbnail;
        thumbnailImage->SetTexture(thumbnail ? static_cast<pf::Texture*>(thumbnail) : emptySlotThambnail.Get());
    }
    // Comes last because the move leaves the parameter empty, and the title and thumbnail above
    // still read from it.
    State = std::move(state);
}

// Also the way a deleted save disappears from a grid: the slot itself stays, with its id and
// number, and can be filled again by SetState.
void GameStateSlot::SetEmptyState() {
    if (deleteButton) deleteButton->gameObject()->SetActive(false);
    if (titleText) titleText->SetText(pf::Format("{0}. {1}", NumberInGrid(), EmptySlotLabel));
    if (thumbnailImage) thumbnailImage->SetTexture(emptySlotThambnail.Get());
    ReleaseThumbnail();
    State.reset();
}

void GameStateSlot::OnPointerEnter(pf::canvas::PointerEventData& eventData) {
    ScriptableGridSlot::OnPointerEnter(eventData);
    if (deleteButton) deleteButton->Show();
}

void GameStateSlot::OnPointerExit(pf::canvas::PointerEventData& eventData) {
    ScriptableGridSlot::OnPointerExit(eventData);
    if (deleteButton) deleteButton->Hide();
}

// --- the grid ---

std::optional<pf::DateTime> GameStateSlotsGrid::LastSaveDateTime() const {
    // Stays without a value when no slot holds a save, which GetLastLoadMode tells apart from a
    // save with an unreadable time.
    std::optional<pf::DateTime> last;
    for (GameStateSlot* slot : GetAllSlots()) {
        if (!slot->State) continue;
        const pf::DateTime time = GameStateSlot::SaveTimeOf(*slot->State);
        if (!last || time > *last) last = time;
    }
    return last;
}

// --- the menu ---

SaveLoadMenu::SaveLoadMenu(const SaveLoadMenu& other)
    : ScriptableUIBehaviour(other), quickLoadToggle(other.quickLoadToggle), saveToggle(other.saveToggle),
      loadToggle(other.loadToggle), quickLoadGrid(other.quickLoadGrid), saveGrid(other.saveGrid),
      loadGrid(other.loadGrid), presentationMode_(other.presentationMode_) {}

void SaveLoadMenu::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(quickLoadToggle, remap);
    pf::RemapClonedRef(saveToggle, remap);
    pf::RemapClonedRef(loadToggle, remap);
    pf::RemapClonedRef(quickLoadGrid, remap);
    pf::RemapClonedRef(saveGrid, remap);
    pf::RemapClonedRef(loadGrid, remap);
}

void SaveLoadMenu::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    using Required = ObjectUtils::Required;
    ObjectUtils::AssertRequiredObjects(this, {Required::Of(quickLoadToggle), Required::Of(saveToggle),
                                              Required::Of(loadToggle), Required::Of(quickLoadGrid),
                                              Required::Of(saveGrid), Required::Of(loadGrid)});
    // Must be set before the slot manager can be reached; without it SlotManager returns null and
    // the handlers return early.
    stateManager_ = Engine::GetService<StateManager>();
    // Looks the dialog up early to fill the cache. The result is not needed here, since each use
    // asks Confirmation again.
    Confirmation();
    BindTabs();
    ShowGridOf(presentationMode_);
}

void SaveLoadMenu::OnShow() {
    ScriptableUIBehaviour::OnShow();
    // The flag keeps a repeated OnShow from adding a second handler, which would shift the quick
    // saves twice after one save.
    if (stateManager_ && !subscribed_) {
        saveFinishedToken_ =
            stateManager_->OnGameSaveFinished.Add([this](const GameSaveLoadArgs& args) { HandleGameSaveFinished(args); });
        subscribed_ = true;
    }
    if (auto* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        registered_ = true;
    }
}

void SaveLoadMenu::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

void SaveLoadMenu::OnRemove() {
    Unsubscribe();
    UnbindTabs();
    ScriptableUIBehaviour::OnRemove();
}

// Undoes what OnShow registered. Each part has its own flag, so running it from OnHide and again
// from OnRemove is harmless, and a part that was never registered is skipped.
void SaveLoadMenu::Unsubscribe() {
    if (subscribed_) {
        // The stored pointer is only compared, never followed, until the engine confirms that the
        // same service is still current. A service that is gone or replaced no longer holds this
        // token.
        if (auto* state = Engine::GetService<StateManager>(); state && state == stateManager_)
            state->OnGameSaveFinished.Remove(saveFinishedToken_);
        subscribed_ = false;
    }
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
}

IConfirmationUI* SaveLoadMenu::Confirmation() {
    // The interface pointer alone cannot tell whether the dialog still exists, so a reference to
    // its component is kept beside it. Once that is empty, the dialog is looked up afresh.
    if (confirmationUI_ && confirmationComponent_) return confirmationUI_;
    confirmationUI_ = nullptr;
    if (auto* ui = Engine::GetService<IUIManager>()) confirmationUI_ = ui->GetUI<IConfirmationUI>();
    confirmationComponent_ = dynamic_cast<pf::Component*>(confirmationUI_);
    return confirmationUI_;
}

// Null when no state service was found, or before OnCreate; callers must test it.
GameStateSlotManager* SaveLoadMenu::SlotManager() const {
    return stateManager_ ? &stateManager_->GameStateSlotManager() : nullptr;
}

// The tabs: a toggle turned on shows its grid; the toggle of the grid shown
// cannot be turned off by a second tap.
void SaveLoadMenu::BindTabs() {
    const std::pair<pf::Ref<pf::canvas::Toggle>*, SaveLoadUIPresentationMode> pairs[3] = {
        {&quickLoadToggle, SaveLoadUIPresentationMode::QuickLoad},
        {&loadToggle, SaveLoadUIPresentationMode::Load},
        {&saveToggle, SaveLoadUIPresentationMode::Save}};
    for (int i = 0; i < 3; ++i) {
        pf::canvas::Toggle* toggle = pairs[i].first->Get();
        if (!toggle) continue;
        const SaveLoadUIPresentationMode mode = pairs[i].second;
        tabs_[i].toggle = toggle;
        // The handler captures the menu and the toggle as plain pointers, so UnbindTabs has to
        // remove it before the menu goes away.
        tabs_[i].token = toggle->onValueChanged().Add([this, toggle, mode](bool on) {
            if (on) {
                ShowGridOf(mode);
            } else if (pf::SceneObject* page = PageOf(GridOf(mode)); page && page->ActiveSelf()) {
                // Tapping the Load tab while its page is open turns the toggle off, and this turns
                // it on again without a further event. If an old tab reports off before the new
                // one reports on, it is first restored here, and ShowGridOf then turns it off for
                // good.
                toggle->SetIsOnWithoutNotify(true);
            }
        });
    }
}

void SaveLoadMenu::UnbindTabs() {
    for (TabBinding& tab : tabs_) {
        // Toggles that no longer exist are skipped. Clearing the reference makes a second call
        // harmless.
        if (tab.toggle) tab.toggle->onValueChanged().Remove(tab.token);
        tab.toggle.Reset();
    }
}

GameStateSlotsGrid* SaveLoadMenu::GridOf(SaveLoadUIPresentationMode mode) const {
    return mode == SaveLoadUIPresentationMode::Save   ? saveGrid.Get()
           : mode == SaveLoadUIPresentationMode::Load ? loadGrid.Get()
                                                      : quickLoadGrid.Get();
}

// The grid with its title and pages: its parent, unless that is the menu itself.
pf::SceneObject* SaveLoadMenu::PageOf(const GameStateSlotsGrid* grid) const {
    if (!grid) return nullptr;
    pf::Transform* parent = grid->transform()->parent();
    // Switching off the parent would take the whole menu with it when the grid sits directly under
    // the menu, so then the grid itself is the page.
    if (!parent || parent->gameObject() == gameObject()) return grid->gameObject();
    return parent->gameObject();
}

// Activates exactly one page and silently turns off the toggles of the other two. It does not turn
// the shown page's own toggle on; that is left to the caller. Load gives index 1, so pages 0 and 2
// are closed.
void SaveLoadMenu::ShowGridOf(SaveLoadUIPresentationMode mode) {
    const std::pair<GameStateSlotsGrid*, pf::canvas::Toggle*> grids[3] = {
        {quickLoadGrid.Get(), quickLoadToggle.Get()}, {loadGrid.Get(), loadToggle.Get()},
        {saveGrid.Get(), saveToggle.Get()}};
    const int shown = mode == SaveLoadUIPresentationMode::QuickLoad ? 0 : mode == SaveLoadUIPresentationMode::Load ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        if (pf::SceneObject* page = PageOf(grids[i].first)) page->SetActive(i == shown);
        // Notifying here would run the other tabs' handlers in the middle of the switch.
        if (grids[i].second && i != shown) grids[i].second->SetIsOnWithoutNotify(false);
    }
}

// Save mode offers the save tab alone, while both load modes offer the load and quick-load tabs
// together and differ only in which one is turned on.
void SaveLoadMenu::SetPresentationMode(SaveLoadUIPresentationMode mode) {
    presentationMode_ = mode;
    const auto activate = [](const pf::Ref<pf::canvas::Toggle>& toggle, bool active) {
        if (toggle) toggle->gameObject()->SetActive(active);
    };
    switch (mode) {
    case SaveLoadUIPresentationMode::Save:
        activate(saveToggle, true);
        activate(loadToggle, false);
        activate(quickLoadToggle, false);
        if (saveToggle) saveToggle->SetIsOn(true);
        break;
    case SaveLoadUIPresentationMode::Load:
    case SaveLoadUIPresentationMode::QuickLoad:
        activate(saveToggle, false);
        activate(loadToggle, true);
        activate(quickLoadToggle, true);
        if (auto& toggle = mode == SaveLoadUIPresentationMode::Load ? loadToggle : quickLoadToggle) toggle->SetIsOn(true);
        break;
    default:
        return;
    }
    // Opens the right page even when the toggle is missing or turning it on raised no event. If
    // the tab's handler has already done it, the same pages are simply set again.
    ShowGridOf(mode);
}

// Picks the load tab that holds the most recent save. Without quick saves it is Load, even if
// there are no games at all; with only quick saves it is QuickLoad. Quick at 10:05 against game at
// 10:00 gives QuickLoad, and equal times give Load.
SaveLoadUIPresentationMode SaveLoadMenu::GetLastLoadMode() const {
    const std::optional<pf::DateTime> lastQuick = quickLoadGrid ? quickLoadGrid->LastSaveDateTime() : std::nullopt;
    if (!lastQuick) return SaveLoadUIPresentationMode::Load;
    const std::optional<pf::DateTime> lastGame = loadGrid ? loadGrid->LastSaveDateTime() : std::nullopt;
    if (!lastGame) return SaveLoadUIPresentationMode::QuickLoad;
    return *lastQuick > *lastGame ? SaveLoadUIPresentationMode::QuickLoad : SaveLoadUIPresentationMode::Load;
}

pf::Task<void> SaveLoadMenu::InitializeAsync() {
    GameStateSlotManager* slots = SlotManager();
    if (!slots) co_return;
    // Held across the waits below, because the menu may be destroyed while the files are read.
    pf::Ref<SaveLoadMenu> self(this);
    pf::Task<GameStateSlotManager::SlotMap> games = slots->LoadAllSaveSlotsAsync();
    const GameStateSlotManager::SlotMap gameSlots = co_await games;
    if (!self) co_return;
    // Each save gets two slots with the same id and the same shared state: a click saves in one
    // grid and loads in the other, while deletion is handled alike.
    for (const auto& [id, state] : gameSlots) {
        if (saveGrid) {
            GameStateSlot::Constructor made(
                saveGrid->SlotPrototype(), id, state, [this](const std::string& slotId) { HandleSaveSlotClicked(slotId).Forget(); },
                [this](const std::string& slotId) { HandleDeleteSlotClicked(slotId).Forget(); });
            saveGrid->AddSlot(made.ConstructedSlot);
        }
        if (loadGrid) {
            GameStateSlot::Constructor made(
                loadGrid->SlotPrototype(), id, state, [this](const std::string& slotId) { HandleLoadSlotClicked(slotId).Forget(); },
                [this](const std::string& slotId) { HandleDeleteSlotClicked(slotId).Forget(); });
            loadGrid->AddSlot(made.ConstructedSlot);
        }
    }
    pf::Task<GameStateSlotManager::SlotMap> quicks = slots->LoadAllQuickSaveSlotsAsync();
    const GameStateSlotManager::SlotMap quickSlots = co_await quicks;
    // The reference is tested first, since reading quickLoadGrid already needs a living menu.
    if (!self || !quickLoadGrid) co_return;
    for (const auto& [id, state] : quickSlots) {
        // Clicking a quick save loads it like an ordinary one, but deletion goes the quick way so
        // that only this grid is updated.
        GameStateSlot::Constructor made(
            quickLoadGrid->SlotPrototype(), id, state, [this](const std::string& slotId) { HandleLoadSlotClicked(slotId).Forget(); },
            [this](const std::string& slotId) { HandleDeleteQuickLoadSlotClicked(slotId).Forget(); });
        quickLoadGrid->AddSlot(made.ConstructedSlot);
    }
}

// Hides the menu, loads, and starts the script player on success. The id is taken by value because
// the coroutine can outlive the string of the click event.
pf::Task<void> SaveLoadMenu::HandleLoadSlotClicked(std::string slotId) {
    GameStateSlotManager* slots = SlotManager();
    // Ignores clicks on empty slots, and any load while a save or its confirmation is still
    // running.
    if (saving_ || !slots || !slots->SaveSlotExists(slotId)) co_return;
    pf::Ref<SaveLoadMenu> self(this);
    StateManager* state = stateManager_;
    Hide();
    std::exception_ptr failure;
    std::shared_ptr<GameStateMap> loaded;
    try {
        pf::Task<std::shared_ptr<GameStateMap>> loading = state->LoadGameAsync(slotId);
        loaded = co_await loading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) ZuLogger::LogError("Failed to load the game of slot `" + slotId + "`: " + MenuFailureText(failure));
    // Covers both an exception and a load that returned nothing: the menu comes back, if it still
    // exists, so the player can choose again. The player is not started.
    if (!loaded) {
        if (self) Show();
        co_return;
    }
    if (auto* player = Engine::GetService<ScriptPlayer>()) player->Play();
}

// Saves to the slot, asking first if it is occupied, and then redraws it in both grids. A refusal,
// a failure and a success all end in the same clean-up below.
pf::Task<void> SaveLoadMenu::HandleSaveSlotClicked(std::string slotId) {
    GameStateSlotManager* slots = SlotManager();
    if (saving_ || !slots) co_return;
    pf::Ref<SaveLoadMenu> self(this);
    StateManager* state = stateManager_;
    // Set before the first wait, so that a second save, a load or a deletion clicked meanwhile
    // returns at once.
    saving_ = true;
    SetIsInteractable(false);
    std::exception_ptr failure;
    std::shared_ptr<GameStateMap> saved;
    // Stays true for an empty slot, which is saved without a question.
    bool go = true;
    try {
        if (slots->SaveSlotExists(slotId)) {
            IConfirmationUI* confirmation = Confirmation();
            if (!confirmation) {
                ZuLogger::LogError("Slot `" + slotId + "` is not overwritten: there is no confirmation dialog to ask.");
                // Without a dialog an existing save is kept rather than overwritten unasked.
                go = false;
            } else {
                pf::Task<bool> asking = confirmation->ConfirmAsync(SaveLoadMenuManagedText::OverwriteSaveSlotMessage);
                go = co_await asking;
            }
        }
        // The menu may have gone while the dialog was open; then nothing is saved.
        if (go && self) {
            pf::Task<std::shared_ptr<GameStateMap>> saving = state->SaveGameAsync(slotId);
            // The thumbnail's capture hides and shows the menu, which gives its input back.
            SetIsInteractable(false);
            saved = co_await saving;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Nothing below may run on a destroyed menu, not even the resetting of the flag.
    if (!self) co_return;
    saving_ = false;
    if (failure) ZuLogger::LogError("Failed to save the game to slot `" + slotId + "`: " + MenuFailureText(failure));
    if (saved) {
        // Both grids receive the same state object; a grid that is missing or has no such slot is
        // skipped.
        for (GameStateSlotsGrid* grid : {saveGrid.Get(), loadGrid.Get()}) {
            if (GameStateSlot* slot = grid ? grid->GetSlot(slotId) : nullptr) slot->SetState(saved);
        }
    }
    SetIsInteractable(true);
}

pf::Task<void> SaveLoadMenu::HandleDeleteSlotClicked(std::string slotId) {
    return DeleteConfirmedAsync(std::move(slotId), false);
}

pf::Task<void> SaveLoadMenu::HandleDeleteQuickLoadSlotClicked(std::string slotId) {
    return DeleteConfirmedAsync(std::move(slotId), true);
}

// Shared by both kinds of deletion; quick only decides which grids are redrawn. The save is
// deleted only after the player has agreed.
pf::Task<void> SaveLoadMenu::DeleteConfirmedAsync(std::string slotId, bool quick) {
    GameStateSlotManager* slots = SlotManager();
    if (saving_ || !slots || !slots->SaveSlotExists(slotId)) co_return;
    IConfirmationUI* confirmation = Confirmation();
    if (!confirmation) {
        ZuLogger::LogError("Slot `" + slotId + "` is not deleted: there is no confirmation dialog to ask.");
        co_return;
    }
    pf::Ref<SaveLoadMenu> self(this);
    pf::Task<bool> asking = confirmation->ConfirmAsync(SaveLoadMenuManagedText::DeleteSaveSlotMessage);
    const bool confirmed = co_await asking;
    // The menu is tested before SlotManager is called, because that reads a member.
    if (!confirmed || !self || !SlotManager()) co_return;
    SlotManager()->DeleteSaveSlot(slotId);
    // A game save shows in the save and the load grid, a quick save in its own.
    const std::array<GameStateSlotsGrid*, 2> grids = quick ? std::array<GameStateSlotsGrid*, 2>{quickLoadGrid.Get(), nullptr}
                                                           : std::array<GameStateSlotsGrid*, 2>{saveGrid.Get(), loadGrid.Get()};
    for (GameStateSlotsGrid* grid : grids) {
        // The unused second entry of the quick case is null and is skipped here.
        if (GameStateSlot* slot = grid ? grid->GetSlot(slotId) : nullptr) slot->SetEmptyState();
    }
}

// Mirrors the state service's rotation: every quick save one index up, the new one first.
void SaveLoadMenu::HandleGameSaveFinished(const GameSaveLoadArgs& args) {
    // Ordinary saves are left out because HandleSaveSlotClicked redraws their slots itself.
    if (!args.Quick || !quickLoadGrid) return;
    GameStateSlotManager* slots = SlotManager();
    if (!slots) return;
    // Runs from the highest index down so that each state is read before it is replaced. With a
    // limit of 3, slot 3 takes the state of 2, slot 2 that of 1, and the old state of 3 drops out.
    // Upwards, slot 3 would receive what slot 2 had just taken from slot 1. With a limit of 1 the
    // loop does not run.
    for (int index = slots->QuickSaveSlotLimit; index >= 2; --index) {
        GameStateSlot* slot = quickLoadGrid->GetSlot(slots->IndexToQuickSaveSlotId(index));
        GameStateSlot* previous = quickLoadGrid->GetSlot(slots->IndexToQuickSaveSlotId(index - 1));
        // An empty or missing predecessor passes null on, which empties this slot, so gaps move up
        // as well.
        if (slot) slot->SetState(previous ? previous->State : nullptr);
    }
    if (GameStateSlot* first = quickLoadGrid->GetSlot(slots->IndexToQuickSaveSlotId(1))) first->SetState(args.StateMap);
}

// --- the return button ---

void SaveLoadMenuReturnButton::OnCreate() {
    ScriptableButton::OnCreate();
    // The button finds its menu through the object hierarchy, so it has to be placed somewhere
    // inside that menu.
    saveLoadMenu_ = GetComponentInParent<SaveLoadMenu>(true);
}

void SaveLoadMenuReturnButton::OnButtonClick() {
    // Does nothing when no menu was found or it no longer exists.
    if (SaveLoadMenu* menu = saveLoadMenu_.Get()) menu->Hide();
}

} // namespace Kestrova
