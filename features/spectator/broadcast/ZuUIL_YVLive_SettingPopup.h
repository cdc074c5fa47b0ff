#pragma once
// The popup in which a registered streamer describes the broadcast to list
// (title, platform, address, language, up to four concept tags) and
// registers it for the next two hours, or removes the listed one. It talks to
// the server only through ZuBroadcastManager; once a registration or removal
// has been confirmed and the list reloaded, the live screen's rows are
// rebuilt and the popup closes. A refused check shows its box and sends
// nothing.
//
// Limits, counted in EUC-KR bytes (a Hangul syllable 2, ASCII 1): the title
// 50, the platform 14; a longer text loses its last characters at once.
//
// Decided: the address must be an absolute http or https address with a
// host (the address others will open from the list).
#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "data/records/BroadcastRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
class Label;
} // namespace ui
} // namespace pf
class ZuUIComboBox;
class ZuUIButton;

class ZuUIL_YVLive_SettingPopup : public ZuUIPopup {
public:
    using BroadcastRoom = Duskwarden::Model::BroadcastRoom;
    using ZuE_YVLIVE_CONCEPT_TYPE = Duskwarden::Model::ZuE_YVLIVE_CONCEPT_TYPE;
    using ZuE_BROADCAST_LANGUAGE = Duskwarden::Model::ZuE_BROADCAST_LANGUAGE;

    static constexpr const char* TEMPLATE_NAME = "UIL_YVLive_SettingPopup";
    static constexpr int TITLE_MAX_BYTE = 50;
    static constexpr int PLATFORM_MAX_BYTE = 14;
    static constexpr int MAX_CONCEPTS = 4;
    static constexpr const char* DEFAULT_ADDRESS = "http:// ";

    struct YVLive_Concept {
        pf::Ref<pf::SceneObject> checkObj;
        ZuE_YVLIVE_CONCEPT_TYPE type{};
        bool IsOnCheck() const;
        std::string GetTypeToString() const;
        void Check(bool on) const;
    };

    static void BuildTemplate(pf::SceneObject& root);
    // The address may be registered: an absolute http or https address with a host.
    static bool IsAcceptedAddress(const std::string& address);
    // The concept of that exact name, none for any other text.
    static std::optional<ZuE_YVLIVE_CONCEPT_TYPE> ConceptOf(std::string_view name);

    void UpdateTitleLabel();
    void UpdatePlatformLabel();
    void ChangeLangeage(ZuE_BROADCAST_LANGUAGE language);
    void OnClick_Btn_Concept(std::size_t entry);
    void OnClick_Btn_RegisterRoom();
    void OnClick_Btn_ReleaseRoom();

    void Clear();
    void SetPreviousRoomSetting(const BroadcastRoom& room);
    // The ticked concepts' names in grid order, joined with ",".
    std::string GetConceptList() const;

    pf::ui::InputField* p_titleInput() const { return _titleInput.Get(); }
    pf::ui::InputField* p_platformInput() const { return _platformInput.Get(); }
    pf::ui::InputField* p_addressInput() const { return _addressInput.Get(); }
    pf::ui::Label* p_titleByteLabel() const { return _titleByteLabel.Get(); }
    pf::ui::Label* p_platformByteLabel() const { return _platformByteLabel.Get(); }
    ZuE_BROADCAST_LANGUAGE p_language() const { return _language; }
    const std::vector<YVLive_Concept>& p_conceptList() const { return _conceptList; }
    pf::SceneObject* p_releaseBtn() const { return _releaseBtn.Get(); }

    void Start() override;

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}
    bool _OnBack() override { return false; }

private:
    void LimitInput(pf::ui::InputField* input, pf::ui::Label* byteLabel, int maxByte);
    std::function<void()> AfterServer();

    pf::Ref<pf::ui::InputField> _titleInput, _platformInput, _addressInput;
    pf::Ref<pf::ui::Label> _titleByteLabel, _platformByteLabel;
    pf::Ref<ZuUIComboBox> _languageComboBox;
    std::vector<YVLive_Concept> _conceptList;
    pf::Ref<pf::SceneObject> _releaseBtn;
    ZuE_BROADCAST_LANGUAGE _language = ZuE_BROADCAST_LANGUAGE::Etc;
    bool _limiting = false;
};
