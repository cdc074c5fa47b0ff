/*
 * Declares the entry record, the base class that runs a view's life, its three concrete views and
 * the area that chooses between them. Control passes from the area to the base class's public
 * methods and from there to the protected hooks, so a view only says how its widgets are found,
 * filled and emptied. Init has to come first, as the other steps rely on the widgets and the
 * animator it looks up.
 */
#pragma once
// The wiki's content area (child "Content" of the wiki page): the selected
// folder's or file's entry in the view of its kind, a report (text with an
// optional picture), a character profile or a text with a photo. The other
// views close with their closing animation; a view shown again replays its
// opening. Texts come from "wiki_subject_{s}_{c}_{f}[_{file}]_{word}".
#include <string>

#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Items.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class ScrollView;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuAnimator;

// To add a kind of view, derive from this class, implement the three hooks, and give the area a
// member, an Init in Awake, a case in SetData and a Close in Clear.
class ZuUIL_CodexPopup_Wiki_Content_Base : public pf::ScriptBehaviour {
public:
    // Holds its own copies of the numbers and the texture name, so it stays valid after the list
    // row it was made from is gone.
    struct ContentData {
        std::int32_t subjectNum = 0;
        std::int32_t categoryNum = 0;
        std::int32_t folderNum = 0;
        std::int32_t fileNum = 0; // 0 for a folder
        ZuE_CODEX_WIKI_CONTENT_TYPE contentType = ZuE_CODEX_WIKI_CONTENT_TYPE::None;
        // Empty when the entry has no picture.
        std::string texture;

        ContentData() = default;
        // The four numbers come from the row itself, the content type and texture name from the
        // row's fileData.
        explicit ContentData(const ZuUIL_CodexPopup_Wiki_FileItem_Base::ItemData& row);
        // The word is the last part of the text key; the getters below differ only in this word.
        std::string GetText(const std::string& word) const;
        std::string GetDesc() const { return GetText("desc"); }
        std::string GetProfileName() const { return GetText("name"); }
        std::string GetProfileNation() const { return GetText("nation"); }
        std::string GetProfileAgency() const { return GetText("agency"); }
        std::string GetProfileRank() const { return GetText("rank"); }
        std::string GetProfileUniqueness() const { return GetText("uniqueness"); }
        // None without a texture name.
        pf::Texture* GetTexture() const;
    };

    void Init();
    void SetData(const ContentData& content);
    // Ends in Clear, at once or after the closing animation.
    void Close();
    // Empties the widgets but does not hide the view; hiding is up to Close.
    void Clear();

protected:
    // Called by the public methods of the same name, which do the shared work first. Code outside
    // should call those, or activation and animation are skipped.
    virtual void _Init() = 0;
    virtual void _SetData(const ContentData& content) = 0;
    virtual void _Clear() = 0;

    // May be null; the view then opens and closes without animation.
    pf::Ref<ZuAnimator> _animator;
};

// The only view that hides its picture widget when the entry has no texture.
class ZuUIL_CodexPopup_Wiki_Content_Report : public ZuUIL_CodexPopup_Wiki_Content_Base {
public:
    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }
    pf::ui::Label* p_label() const { return _label.Get(); }

protected:
    void _Init() override;
    void _SetData(const ContentData& content) override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::ScrollView> _scrollView;
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::Label> _label;
};

class ZuUIL_CodexPopup_Wiki_Content_Profile : public ZuUIL_CodexPopup_Wiki_Content_Base {
public:
    pf::ui::Label* p_nameLabel() const { return _characterNameLabel.Get(); }
    pf::ui::Label* p_nationalityLabel() const { return _characterNationalityLabel.Get(); }
    pf::ui::Label* p_infoLabel() const { return _characterInfoLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }

protected:
    void _Init() override;
    void _SetData(const ContentData& content) override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::ScrollView> _scrollView;
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    // The name and _descLabel show plain text; the four labels between them show a caption and a
    // value.
    pf::Ref<pf::ui::Label> _characterNameLabel;
    pf::Ref<pf::ui::Label> _characterNationalityLabel;
    pf::Ref<pf::ui::Label> _characterGroupLabel;
    pf::Ref<pf::ui::Label> _characterPositionLabel;
    pf::Ref<pf::ui::Label> _characterInfoLabel;
    pf::Ref<pf::ui::Label> _descLabel;
};

class ZuUIL_CodexPopup_Wiki_Content_TextPhoto : public ZuUIL_CodexPopup_Wiki_Content_Base {
public:
    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }
    pf::ui::Label* p_label() const { return _label.Get(); }

protected:
    void _Init() override;
    void _SetData(const ContentData& content) override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::ScrollView> _scrollView;
    pf::Ref<pf::ui::Label> _label;
    pf::Ref<pf::ui::TextureWidget> _texture;
};

// Keeps all three views and shows the one that fits the entry. During a change of kind two can be
// visible, as the old one is still playing its closing.
class ZuUIL_CodexPopup_Wiki_Content : public pf::ScriptBehaviour {
public:
    using ContentData = ZuUIL_CodexPopup_Wiki_Content_Base::ContentData;

    // The area's objects under the wiki page's child "Content".
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void SetData(const ContentData& content);
    void Clear();

    // The entry last handed over; none before the first.
    const ContentData* p_contentData() const { return _hasData ? &_data : nullptr; }
    ZuUIL_CodexPopup_Wiki_Content_Report* p_report() const { return _report.Get(); }
    ZuUIL_CodexPopup_Wiki_Content_Profile* p_profile() const { return _profile.Get(); }
    ZuUIL_CodexPopup_Wiki_Content_TextPhoto* p_textPhoto() const { return _textPhoto.Get(); }

private:
    pf::Ref<ZuUIL_CodexPopup_Wiki_Content_Report> _report;
    pf::Ref<ZuUIL_CodexPopup_Wiki_Content_Profile> _profile;
    pf::Ref<ZuUIL_CodexPopup_Wiki_Content_TextPhoto> _textPhoto;
    ContentData _data;
    // Tells "no entry yet" apart from a default _data; set by the first SetData and not reset by
    // Clear.
    bool _hasData = false;
};
