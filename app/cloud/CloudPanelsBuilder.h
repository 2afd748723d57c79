#pragma once
// The editor's account and cloud panels on a canvas of their own: the cloud button in the lower
// left corner with its menu (log in, log out, profile, open from and save to the cloud), the login,
// sign-up and profile panels, the account message strip and the cloud file browser.
class File_Browser_Functions_Editor;

void build_cloud_panels(File_Browser_Functions_Editor& files);
