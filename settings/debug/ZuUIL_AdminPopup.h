#pragma once
// The developer administration popup (p_admin, template "UIL_AdminPopup"):
// changes the signed-in account through the server's administration paths
// (currencies filled or emptied, the missing characters and skins bought
// with gems, a gem draw, the league and the entered character's grade, the
// entered character revived or killed, the tournament, tutorial and account
// reset, the stored user number forgotten). No player path opens it: the
// lobby hides its button. Every failed request is logged with its message
// and changes nothing; the boxes' texts are shown as they stand.
//
// Decided:
// - Killing the entered character reads the character after the kill's
//   reply, not beside it: read side by side, the answer could be the
//   character from before the kill and show it alive.
// - A buy-all routine waits for each purchase at most PURCHASE_WAIT seconds
//   of unscaled time. The purchase manager never answers a failed or
//   refused purchase, so past the limit the routine logs the product it
//   waited for and stops there, without the completion box, instead of
//   waiting until the popup goes away.
// - The server keeps these paths to the development server and to the
//   session's own account (devserver/routes/admin.py); the popup sends the
//   signed-in user's number only.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Character.h"
#include "data/records/CharacterCollection.h"
#include "data/records/BattleRecords.h"
#include "data/records/User.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPopup.h"

class ZuUIComboBox;
namespace pf {
class SceneObject;
}

class ZuUIL_AdminPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_AdminPopup";
    static constexpr float PURCHASE_WAIT = 10.0f;
    static constexpr float LOADING_CLOSE_TIME = 10.0f;
    static constexpr std::int32_t GACHA_GEMS = 2000;
    static constexpr std::int32_t GACHA_AMOUNT = 11;

    struct OnClickAdminResult {
        Duskwarden::Model::User user;
    };
    struct OnClickAdminLeagueResult {
        Duskwarden::Model::User user;
        Duskwarden::Model::BattleRecord battleRecord;
    };
    struct OnClickAdminHideLeagueResult {
        Duskwarden::Model::BattleRecord battleRecord;
    };
    // The grade change's reply.
    struct OnClickAdminGradeResult {
        Duskwarden::Model::Character character;
    };

    static void BuildTemplate(pf::SceneObject& root);

    // --- the controls ---
    void OnChangeLeague(Duskwarden::Model::League league);
    void OnClickLeague(Duskwarden::Model::League league); // the three quick buttons
    void OnClickLeagueReset();
    void OnChangeGrade(Duskwarden::Model::CharacterGrade grade);
    void OnClickCurrency();
    void OnClickResetCurrency();
    void OnClickSkins();
    void OnClickCharacters();
    void OnClickGacha();
    void OnClickEnterRevival();
    void OnClickEnterDead();
    void OnClickHideLeague();
    void OnClickResetTournament();
    void OnClickResetTutorial();
    void OnClickUserInit();
    void OnClickReconnect();
    void OnClickRemoveUserNumber();

    const std::vector<Duskwarden::Model::Character>& p_characters() const { return characters; }
    const std::vector<Duskwarden::Model::CharacterSkin>& p_skins() const { return skins; }
    bool p_isCurrencyCall() const { return _isCurrencyCall; }
    ZuUIComboBox* p_comboLeague() const { return _comboLeague.Get(); }
    ZuUIComboBox* p_comboGrade() const { return _comboGrade.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void RequestLeague(std::int32_t upperLimit, bool refreshGoods);
    void OnLeagueResult(const OnClickAdminLeagueResult& result, bool refreshGoods);
    void FillCombos();

    std::vector<Duskwarden::Model::Character> characters;
    std::vector<Duskwarden::Model::CharacterSkin> skins;
    pf::Ref<ZuUIComboBox> _comboLeague;
    pf::Ref<ZuUIComboBox> _comboGrade;
    bool _isCurrencyCall = false;
};
