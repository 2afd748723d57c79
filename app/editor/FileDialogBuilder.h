#pragma once
// The editor's file dialog and the shared pop-up window, each on its own canvas above the editor,
// hidden until opened.
namespace TOLVARFileBrowser {
class FileBrowser;
}
class DynamicPopupWindow;

TOLVARFileBrowser::FileBrowser& build_file_browser();
DynamicPopupWindow& build_popup_window();
