/*
 * Fills a combo box with effect names; picking a row stores the effect's number on the button
 * property, and a click casts that number back to play it.
 */
#include "settings/debug/SoundTest.h"

#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/ui/Label.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikComboBox.h"

void SoundTest::Start() {
    OvikComboBox* box = comboBox.Get();
    if (!box) return;
    box->SetMaxRow(MAX_ROWS);
    // Rows are picked later, so their callbacks test the reference first.
    pf::Ref<SoundTest> me(this);
    for (ZuE_SOUND_FX_TYPE type : PfEnumTable(ZuE_SOUND_FX_TYPE{}).SortedValues()) {
        box->AddItem(PfEnumTable(type).ToString(type), [me, type] {
            if (me && me->property) me->property->optionNumber = static_cast<int>(type);
        }, pf::ui::LabelAlignment::Left);
    }
}

void SoundTest::OnClick(ButtonProperty* chosen) {
    if (chosen) ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(chosen->optionNumber));
}
