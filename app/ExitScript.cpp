/*
 * Holds back a quit request through a filter until the user confirms it in the panel.
 */
#include "app/ExitScript.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"

void ExitScript::on_startup() {
    engine::Scenes::keep_across_loads(object());
    quit_filter_ = engine::Application::add_quit_filter([this] { return DelayedQuit(); });
}

void ExitScript::on_destroy() {
    // An id below 0 means no filter was registered.
    if (quit_filter_ >= 0) engine::Application::remove_quit_filter(quit_filter_);
}

bool ExitScript::DelayedQuit() {
    if (allowQuitting) return true;
    if (exitPanel) exitPanel->set_active(true);
    return false;
}

void ExitScript::ExitYes() {
    // Set before quitting, because the quit asks DelayedQuit again and would otherwise just reopen
    // the panel.
    allowQuitting = true;
    engine::Application::quit();
}

void ExitScript::ExitNo() {
    if (exitPanel) exitPanel->set_active(false);
    allowQuitting = false;
}
