#pragma once
// Opens the publisher's customer-service page with the player signed in:
// the loading overlay shows while the service's token is fetched, then the
// browser opens the login address, or a box titled "실패" shows the error
// text ("token error" for a blank token).
//
// Decided:
// - The service key is a setting (SetSecret; DW_CS_SECRET_KEY at build time),
//   not a constant of the class. The address opened carries the password
//   and the player's number, so it is never written to the log.
#include <cstdint>
#include <string>

#include "core/app/SingletonComponent.h"

class OmbrelCustomerSupport : public SingletonComponent<OmbrelCustomerSupport> {
public:
    static constexpr int game_id = 11;
    static constexpr float LOADING_CLOSE_TIME = 10.0f;
    static const char* const DefaultSecret;

    static const std::string& Secret();
    static void SetSecret(std::string key);

    void OpenWebPage(const std::string& nickName, std::int64_t userNumber);
    void ShowBrowser(const std::string& url);

protected:
    void OnCreateSingleton() override;
};
