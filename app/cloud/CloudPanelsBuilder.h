#pragma once
// The editor's account and cloud panels on a canvas of their own: the cloud menu (log in, log out,
// profile, open from and save to the cloud) that the cloud button in the program area's lower left
// corner opens, the login, sign-up and profile panels, the account message strip and the cloud
// file browser.
namespace engine {
class SceneObject;
}
class File_Browser_Functions_Editor;
class MessageStrips;

// The account message strip stacks with the other message strips.
void build_cloud_panels(File_Browser_Functions_Editor& files, engine::SceneObject& program_area, MessageStrips& strips);
