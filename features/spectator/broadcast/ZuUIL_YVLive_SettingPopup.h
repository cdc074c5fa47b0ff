#pragma once
// The popup in which a registered streamer describes the broadcast to list
// (title, platform, address, language, up to four concept tags) and
// registers it for the next two hours, or removes the listed one. It talks to
// the server only through ZuBroadcastManager; once a registration or removal
// has been confirmed and the list reloaded, the live screen's rows are
// rebuilt and the popup closes. A refused check shows its box and sends
// nothing.
//
// The limits, the concept text and the checks before a registration are the
// shared ones of BroadcastSettingRules.h (the title 50 and the platform 14
// EUC-KR bytes, four concepts, an http or https address with a host).
#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "data/records/BroadcastRecords.h"
#include "features/spectator/broadcast/BroadcastSettingRules.h"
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
    static constexpr int TITLE_MAX_BYTE = BroadcastSettingRules::TITLE_MAX_BYTE;
    static constexpr int PLATFORM_MAX_BYTE = BroadcastSettingRules::PLATFORM_MAX_BYTE;
    static constexpr const char* DEFAULT_ADDRESS = "http:// ";

    struct YVLive_Concept {
        pf::Ref<pf::SceneObject> checkObj;
        ZuE_YVLIVE_CONCEPT_TYPE type{};
        bool IsOnCheck() const;
        std::string GetTypeToString() const;
        void Check(bool on) const;
    };

    static void BuildTemplate(pf::SceneObject& root);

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
    static void LimitInput(pf::ui::InputField* input, pf::ui::Label* byteLabel, int maxByte);
    std::function<void()> AfterServer();

    pf::Ref<pf::ui::InputField> _titleInput, _platformInput, _addressInput;
    pf::Ref<pf::ui::Label> _titleByteLabel, _platformByteLabel;
    pf::Ref<ZuUIComboBox> _languageComboBox;
    std::vector<YVLive_Concept> _conceptList;
    pf::Ref<pf::SceneObject> _releaseBtn;
    ZuE_BROADCAST_LANGUAGE _language = ZuE_BROADCAST_LANGUAGE::Etc;
};
