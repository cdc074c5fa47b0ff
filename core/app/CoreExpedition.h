#pragma once
// What the expedition (expedition) is to the core: the boss voices' skins.
// Without a player every boss has skin 0.
namespace dw {

class CoreExpedition {
public:
    virtual ~CoreExpedition() = default;
    // ZuPvE_MasteryTypeExtension.GetBossSkinCode: the boss skin of the
    // expedition unit row of that class and grade, 0 without a row.
    virtual int BossSkinCode(int unitClass, int unitGrade) const = 0;
};

} // namespace dw
