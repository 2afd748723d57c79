/*
 * Reads the backend's user document into plain structs and forgets the session when it ends.
 * TolvarLogin stores the record only after from_text has accepted it.
 */
#include "files/backend/UserInfo.h"

#include <nlohmann/json.hpp>

#include "files/backend/JsonText.h"

UserInfo* UserInfo::instance = nullptr;

std::optional<UserInfoJSON> UserInfoJSON::from_text(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // Parsing without exceptions gives a discarded value for bad text, which is no object and
    // stops here. The contains check must precede the const lookup, which may not be used on a
    // missing key.
    if (!document.is_object() || !document.contains("data") || !document["data"].is_object()) return std::nullopt;
    const nlohmann::json& data = document["data"];
    UserInfoJSON record;
    record.data.type = json_text(data, "type");
    record.data.id = json_text(data, "id");
    const nlohmann::json& attributes = json_member(data, "attributes");
    UserInfoAttributes& into = record.data.attributes;
    into.odoo_id = json_int(attributes, "odoo_id");
    into.name = json_text(attributes, "name");
    into.display_name = json_text(attributes, "display_name");
    into.email = json_text(attributes, "email");
    into.createdAt = json_text(attributes, "createdAt");
    into.updatedAt = json_text(attributes, "updatedAt");
    const nlohmann::json& roles = json_member(attributes, "roles");
    // Anything but an array leaves the role list empty, and the record still counts as valid.
    if (roles.is_array())
        for (const nlohmann::json& role : roles)
            into.roles.push_back({json_int(role, "id"), json_text(role, "name"), json_text(role, "display_name"),
                                  json_text(role, "description"), json_text(role, "created_at"), json_text(role, "updated_at")});
    const nlohmann::json& links = json_member(data, "links");
    record.data.links = {json_text(links, "related"), json_text(links, "self")};
    return record;
}

// After this logged_in() is false. References into the record end here too; idp_id stays until the
// next login overwrites it.
void UserInfo::clear_session() {
    token.clear();
    tempUserID.clear();
    user.reset();
}
