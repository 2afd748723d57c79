#pragma once
// The editor's file commands: the load and save dialogs of programs and functions, a new program,
// and the answers of the save prompts. A Yes leaves its action in Functions::Save_State for
// the program files to carry out once the save is written (Check_Save_State).
class Functions;

namespace FileCommands {

void Open_File_Browser(Functions& state);
// The browser of the last Open (Functions::Open_From_Cloud): the cloud's or the file dialog.
void Open_Chosen_Browser(Functions& state);
// Saves the program: to its own file when it has one, else through the save dialog.
void Save_File_Browser(Functions& state);
// A new, empty editor: the scene loads again.
void New_File(Functions& state);
void Yes_From_Quit(Functions& state);
void No_From_Quit(Functions& state);
void Cancel_From_Quit(Functions& state);
void Yes_From_Open(Functions& state);
void No_From_Open(Functions& state);
void Cancel_From_Open(Functions& state);
void Yes_From_New(Functions& state);
void No_From_New(Functions& state);
void Cancel_From_New(Functions& state);
void Yes_From_Home(Functions& state);
void No_From_Home(Functions& state);
void Cancel_From_Home(Functions& state);
// The prompt before a change that starts the editor again (Functions::Change_After_Save).
void Yes_From_Change(Functions& state);
void No_From_Change(Functions& state);
void Cancel_From_Change(Functions& state);
// What Functions::Save_State waits for once the save is written: quit, open the browser the Open
// asked for, a new program, the home screen or the change waiting in Functions::Change_After_Save.
void Check_Save_State();

}  // namespace FileCommands
