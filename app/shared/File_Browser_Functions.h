#pragma once
// Program files: saving and loading block programs. Only the operations the main menu, the
// toolbar and the file dialogs call are declared here; the program-file subsystem implements them in its own component, which sets
// Instance when it starts. Until then Instance is null and callers skip the call.
#include <string>
#include <vector>

#include "app/shared/Flowcontrols.h"
#include "engine/core/Component.h"

class File_Browser_Functions : public engine::Component {
public:
    static File_Browser_Functions* Instance;

    // What a save writes and an open reads: 0 the whole program, 1 one function.
    int Save_Choice = 0;
    int Load_Choice = 0;
    // Set: the next save asks for a path even when the program has its file.
    bool Is_Save_As = false;
    // The program's file; empty for a program never saved.
    std::string filename_opened;

    // Writes the program (or the chosen function) to path; the action waiting in
    // Functions::Save_State follows once it is written. false (and a message) on failure.
    virtual bool Save_File(const std::string& path) = 0;
    // Reads the program file at path into blocks; false (and a message) when it is refused.
    virtual bool Open_File(const std::string& path) = 0;

    // Places a port-panel block of that template in the slot of the port given in fields[3],
    // when that slot is empty.
    virtual void Create_Block_In_Simulator(Flowcontrols kind, const std::vector<std::string>& fields,
                                           const std::string& template_name) = 0;
};
