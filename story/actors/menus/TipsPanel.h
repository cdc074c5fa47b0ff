#pragma once
// The tips panel: the records of a managed-text document ("Tips"), each a
// list item (named "Tips_<key>") that reads "<number>. <title>" once its
// unlockable item ("Tips/<key>") is unlocked and "<number>. ???" until then, bold while never
// opened. Opening one shows its title, number, category and description
// (a record is "title|category|description"); which tips were opened is
// kept in the global state and written whenever the panel is hidden.
//
// Decided:
// - A record with a single separator reads as "title|description": its
//   category is empty (records are written with none or two).
// - A global record of opened tips that does not read is logged and taken
//   as empty; it is written anew when the panel is next hidden.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/engine/common/SerializableMap.h"

namespace Kestrova {

struct UnlockableItemUpdatedArgs;

class TipsListItem : public pf::ScriptBehaviour {
public:
    static constexpr const char* FullTypeName = "Kestrova.TipsListItem";
    using OnClick = std::function<void(TipsListItem&)>;

    TipsListItem() = default;
    TipsListItem(const TipsListItem& other);

    std::string UnlockableId;
    pf::Ref<pf::canvas::Button> button;
    pf::Ref<pf::canvas::Text> label;
    pf::Ref<pf::SceneObject> selectedIndicator;
    OnClick onClick;
    std::string title;
    bool selectedOnce = false;

    // Position among its parent's children, from 1.
    int Number() const;
    bool Unlocked() const { return unlocked_; }

    static TipsListItem* Instantiate(const TipsListItem* prototype, std::string unlockableId, std::string title,
                                     bool selectedOnce, OnClick onClick);
    void SetSelected(bool selected);
    void SetUnlocked(bool unlocked);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    void ApplyLabelWeight();
    bool unlocked_ = false;
    pf::Ref<pf::canvas::Button> subscribedButton_;
    pf::EventToken clickToken_{};
};

class TipsPanel : public KestroCommon::ScriptableUIBehaviour, public ITipsUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.TipsPanel";
    static constexpr const char* DefaultManagedTextCategory = "Tips";
    static constexpr const char* separatorLiteral = "|";

    using TipsSelectedStateBase = SerializableMap<std::string, bool>;
    class TipsSelectedState : public TipsSelectedStateBase {
    public:
        static constexpr std::string_view FullTypeName = "Kestrova.TipsPanel+TipsSelectedState";
    };

    TipsPanel() { isVisibleOnCreate = false; }
    TipsPanel(const TipsPanel& other);

    std::string unlockableIdPrefix = "Tips";
    std::string managedTextCategory = DefaultManagedTextCategory;
    pf::Ref<pf::Transform> itemsContainer;
    pf::Ref<TipsListItem> itemTemplate;
    pf::Ref<pf::canvas::Text> titleText, numberText, categoryText, descriptionText;

    int TipsCount() const override { return tipsCount_; }
    const std::vector<pf::Ref<TipsListItem>>& ListItems() const { return listItems_; }
    const TipsSelectedState& SelectedState() const { return tipsSelectedState_; }

    pf::Task<void> InitializeAsync() override;
    void HandleItemClicked(TipsListItem& item);

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void HandleVisibilityChanged(bool visible);
    void HandleItemUpdated(const UnlockableItemUpdatedArgs& args);
    pf::Task<void> SaveSelectedStateAsync();
    void Unsubscribe();

    TipsSelectedState tipsSelectedState_;
    std::vector<pf::Ref<TipsListItem>> listItems_;
    int tipsCount_ = 0;
    bool subscribed_ = false, registered_ = false;
    pf::EventToken visibilityToken_{}, itemToken_{};
};
PF_JSON_FIELDS(TipsPanel::TipsSelectedState, PF_JSON_BASE(TipsPanel::TipsSelectedStateBase));

class TipsReturnButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TipsReturnButton";
    // Managed text of "UITips".
    static std::string LabelText;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnButtonClick() override;

private:
    void WriteLabel();
    pf::Ref<TipsPanel> tips_;
    bool subscribed_ = false;
    pf::EventToken localeToken_{};
};

} // namespace Kestrova
