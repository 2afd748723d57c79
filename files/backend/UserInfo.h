#pragma once
// The session: the bearer token of the logged-in user (empty when nobody is logged in), the ids
// the login gave and the user's record. The token is a secret: it goes into request headers and
// the session file only, never into the log, the settings or the screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct UserInfoRole {
    std::int32_t id = 0;
    std::string name, display_name, description, created_at, updated_at;
};

struct UserInfoAttributes {
    std::int32_t odoo_id = 0;
    std::string name, display_name, email;
    std::vector<UserInfoRole> roles;
    std::string createdAt, updatedAt;
};

struct UserInfoLinks {
    std::string related, self;
};

struct UserInfoData {
    std::string type, id;
    UserInfoAttributes attributes;
    UserInfoLinks links;
};

struct UserInfoJSON {
    UserInfoData data;
    // The record of a user document; members it lacks keep their defaults. nullopt for a text
    // that is not a JSON object with a "data" object.
    static std::optional<UserInfoJSON> from_text(const std::string& text);
};

class UserInfo : public engine::Component {
public:
    static UserInfo* instance;

    std::string token;
    std::string tempUserID;
    std::optional<UserInfoJSON> user;
    std::string idp_id;
    float user_points = 0;

    void on_startup() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

    // The token of the running session; empty when there is none or no session record.
    static std::string current_token() { return instance ? instance->token : std::string(); }
    // Whether someone is logged in: a token, and the user's record that came with it.
    static bool logged_in() { return instance && !instance->token.empty() && instance->user.has_value(); }
    // Ends the session here: token, user id and record are forgotten.
    void clear_session();
};
