#pragma once
// The editor's two switches that libraries below the shell read: the quit guard's "ask nothing
// more" and the hold on code generation while a program is read into blocks. The toolbar's
// controller (UI_Manager, in the shell) sets them.
struct EditorSwitches {
    // Once true, quitting asks nothing more.
    static bool force_quit;
    // While false the generation trigger does nothing: a program is being read into blocks.
    static bool allowGenerateCode;
};
