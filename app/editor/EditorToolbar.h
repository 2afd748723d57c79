#pragma once
// The editor toolbar's file commands (New, Open, Save, a picture of the screen), the save prompts
// they raise, the file dialog with its records and receivers and the shared pop-up window. Home
// asks to save too. Built into the toolbar bar of the editor's frame.
#include <functional>
#include <memory>
#include <string>

#include "files/FBSettingsSO.h"

namespace engine {
class SceneObject;
}

void build_editor_toolbar(engine::SceneObject& bar);

// A record of the file dialog that starts in folder (made when missing), with the usual bookmarks.
std::shared_ptr<TOLVARFileBrowser::FBSettingsSO> file_dialog_record(TOLVARFileBrowser::FileBrowserOpenOptions mode,
                                                                    std::string folder);
// A receiver below parent of the path chosen in the dialog opened with that record.
void listen_to_file_dialog(engine::SceneObject& parent, const std::string& name,
                           const std::shared_ptr<TOLVARFileBrowser::FBSettingsSO>& settings,
                           std::function<void(const std::string&)> response);
