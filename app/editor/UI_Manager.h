#pragma once
// The editor toolbar's controller: New, Open, Home and quitting (each asks to save when the canvas
// holds blocks), the switch that holds code generation back while a program loads, the quit
// guard, screenshots, the code view switch and the Sarvento board's play and stop buttons.
// The switches are read below the shell (the generators, the program files), so they are
// declared there (EditorSwitches); only the shell calls the operations.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/services/EditorSwitches.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine
namespace engine::render {
class FontLibrary;
}
namespace TOLVARFileBrowser {
class FBSettingsSO;
}

class UI_Manager : public engine::Component, public EditorSwitches {
public:
    static UI_Manager* Instance;

    int resWidth = 1280, resHeight = 720, scale = 1;
    std::shared_ptr<TOLVARFileBrowser::FBSettingsSO> PCSaveScreenshotSettings;
    // The toolbar's controls of the Sarvento board, shown only on that board.
    std::vector<engine::Ref<engine::SceneObject>> Sarvento_Controls;

    void New_OnClick();
    void Open_OnClick();
    // "Open from the cloud": asks as Open does before the cloud browser opens (logged out, the
    // login panel comes first, and nothing is replaced yet).
    void Cloud_Open_OnClick();
    void Home_OnClick();
    // Every other command that leaves the program on the canvas: runs change at once when nothing
    // would be lost, else asks to save first (Save_From_Change), and Cancel leaves all as it was.
    static void Ask_Save_First(std::function<void()> change);
    // Saves the program: to its own file when it has one, else through the save dialog.
    void Save_OnClick();
    void Settings_OnClick();
    void Report_OnClick();
    void About_OnClick();
    void Play_Sarvento_Program();
    void Stop_Sarvento_Program();
    void Change_Code_Textbox();
    void Enable_UI_Loading_Readings();
    void Disable_UI_Loading_Readings();
    static void Enable_Canvas_Group(engine::ui::CanvasGroup& group, bool interactable, bool blocksRaycasts);
    static void Disable_Canvas_Group(engine::ui::CanvasGroup& group, bool interactable, bool blocksRaycasts);
    static void Enable_Panel(engine::SceneObject& panel);
    static void Disable_Panel(engine::SceneObject& panel);
    static void Enable_Children(engine::SceneObject& parent);
    void OpenSaveScreenshotFileBrowser();
    // The save dialog's answer: draws the screen into that PNG file and opens it in the viewer.
    void SaveScreenshot(const std::string& path);

    // The quit guard: true lets the program end. With blocks on the canvas it asks to save first.
    static bool WantsToQuit();
    // Puts the guard in front of every quit request; once per run of the engine.
    static void RunOnStart();

    UI_Manager();
    ~UI_Manager() override;
    void on_startup() override;
    void on_first_frame() override;
    void on_destroy() override;

private:
    // The fonts screenshots are drawn with, opened at the first one.
    std::unique_ptr<engine::render::FontLibrary> screenshot_fonts_;
};
