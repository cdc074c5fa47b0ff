#pragma once
// Records of a web log-in and registration form. Declared for the server's
// formats; nothing sends or reads them.
#include <string>

#include "platform/lib/Json.h"

struct LoginJson {
    std::string username;
    std::string password;
    bool remember_me = false;
};
PF_JSON_FIELDS(LoginJson, username, password, remember_me);

struct LoginResponse {
    std::string login_url;
};
PF_JSON_FIELDS(LoginResponse, login_url);

struct RegistrationJson {
    std::string username;
    std::string password;
    std::string email;
};
PF_JSON_FIELDS(RegistrationJson, username, password, email);
