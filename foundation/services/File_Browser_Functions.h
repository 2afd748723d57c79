#pragma once
// Program files: saving and loading block programs. Declared here with the operations that other
// subsystems call (the main menu, the toolbar and the file dialogs, the links, the editor's block
// deletion); the program-file subsystem implements them in the editor scene's component, which sets
// Instance when it starts. Until then Instance is null and callers skip the call.
#include <string>
#include <vector>

#include "foundation/services/Flowcontrols.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class File_Browser_Functions : public engine::Component {
public:
    static File_Browser_Functions* Instance;

    // What a save writes and an open reads: 0 the whole program, 1 one function (".tkf").
    int Save_Choice = 0;
    int Load_Choice = 0;
    // The Function block a function save writes, or a function load fills and renames.
    engine::Ref<engine::SceneObject> Save_Function_Root;
    // Set: the next save asks for a path even when the program has its file.
    bool Is_Save_As = false;
    // The program's file; empty for a program never saved.
    std::string filename_opened;

    // Writes the program (or the chosen function) to path; the action waiting in
    // Functions::Save_State follows once it is written. false (and a message) on failure.
    virtual bool Save_File(const std::string& path) = 0;
    // Whether the canvas holds the program as the last save of the whole program wrote it, so
    // leaving it needs no question.
    virtual bool Unchanged_Since_Save() = 0;
    // Reads the program file at path into blocks, or with Load_Choice 1 the saved function into
    // Save_Function_Root; false (and a message) when it is refused.
    virtual bool Open_File(const std::string& path) = 0;
    void Set_Function_Root(engine::SceneObject& root) { Save_Function_Root = &root; }
    // Opens the cloud browser to open a program from the cloud, or the login panel while nobody
    // is logged in.
    virtual void OnUserFileBrowserLoadClicked() = 0;

    void on_destroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Places a port-panel block of that template in the slot of the port given in fields[3],
    // when that slot is empty.
    virtual void Create_Block_In_Simulator(Flowcontrols kind, const std::vector<std::string>& fields,
                                           const std::string& template_name) = 0;
    // Empties every slot of the port panel.
    virtual void Clear_Simulator_BLocks() = 0;
    // Empties the canvas (the Start block stays) and the port panel; what was removed is
    // destroyed after that many seconds.
    virtual void Clear_Blocks(double seconds) = 0;
    // Destroys, 0.1 s later, whatever was moved below the Destroyer.
    virtual void Call_Clear_Destroyer() = 0;
    // Makes one block of a program line: attached to parent's slot named in fields[2], or a root
    // on the canvas when parent is null. nullptr when the block found no place.
    virtual engine::SceneObject* Create_Block_In_Flow(engine::SceneObject* parent, const std::string& name,
                                                      const std::vector<std::string>& fields) = 0;
    // Reads a program text into blocks on the (already emptied) canvas, then ends the load.
    virtual void Rest_Open(const std::string& program_text) = 0;
    // Loads one of the simulator's example programs (name says which) in place of the canvas
    // program, as a new unsaved program. A text the board cannot read is refused with a message
    // before the canvas changes; false then.
    virtual bool Open_Orbisa_Programs(const std::string& program_text, const std::string& name) = 0;
    // The steps that end every load: relink, regenerate, hand the port panel to the link.
    virtual void Open_File_Ending() = 0;
};
