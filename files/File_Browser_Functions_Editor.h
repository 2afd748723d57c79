#pragma once
// The editor scene's program-file component: writes the canvas program as program text and reads
// program texts back into blocks, keeps the Destroyer where removed blocks wait to be destroyed,
// mirrors loaded blocks on the port panel, prepares the program folders and opens the program
// named on the command line.
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/services/File_Browser_Functions.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "files/cloud/MediaFilesJSON.h"
#include "files/ProgramReader.h"
#include "files/ProgramTextReader.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine
class Arduino_Element;
class Block_ID;
class Drop_Slot;

class File_Browser_Functions_Editor : public File_Browser_Functions {
public:
    // The canvas content holding the roots, with the Start block as child 0.
    engine::Ref<engine::SceneObject> Scroll_Content;
    engine::Ref<engine::SceneObject> Start_Block;
    // The palette's Setup entry, hidden while a Setup block is on the canvas (may be absent).
    engine::Ref<engine::SceneObject> Setup_Block;
    engine::Ref<engine::SceneObject> Destroyer;
    engine::Ref<engine::SceneObject> instantiated_Gameobject;
    // Blocks made since the last end of a load.
    std::vector<engine::Ref<Block_ID>> newBlocks;
    // The port panel's slot set followed by all its descendants, taken at start-up.
    std::vector<engine::Ref<engine::SceneObject>> Simulator_Ports;
    // Horizontal step for roots without a saved position.
    int function_loaded_offset = 500;
    engine::Ref<engine::ui::Text> filename_Text_component;
    // The program as the last whole-program save wrote it, or as the file or the cloud it was just
    // opened from holds it (empty before either).
    std::string saved_program_;

    void on_startup() override;
    void on_first_frame() override;
    void on_destroy() override;
    // Hears the cloud browser while enabled.
    void on_enable() override;
    void on_disable() override;

    // ---- Program text ----
    std::string GetProgramText();
    std::string Set_Properties(Flowcontrols kind, Arduino_Element& block);
    void Get_Properties(Flowcontrols kind, Arduino_Element& block, const std::vector<std::string>& fields);

    // ---- Files ----
    // Loads a program file in place of the canvas program. A file that cannot be read or is not
    // a program is refused with a message before the canvas changes; false then.
    bool Open_File(const std::string& path) override;
    bool Open_Orbisa_Programs(const std::string& program_text, const std::string& name) override;
    // Writes the canvas program with its regenerated script; the previous file stays whole when
    // the write fails. false (and a message) on failure.
    bool Save_File(const std::string& path) override;
    bool Unchanged_Since_Save() override;
    void Set_Filename_Opened(const std::string& path);

    // ---- Loading ----
    void Rest_Open(const std::string& program_text) override;
    // Rest_Open without its waits: checks the text, then builds it on the empty canvas, or with
    // Load_Choice 1 reads a saved function into Save_Function_Root in place of its blocks.
    std::optional<program_text::LoadFailure> Read_Program_Text(const std::string& program_text);
    void Clear_Blocks_In_Function(engine::SceneObject& root);
    void Open_File_Ending() override;
    void Resize_Blocks();
    engine::SceneObject* Create_Block_In_Flow(engine::SceneObject* parent, const std::string& name,
                                              const std::vector<std::string>& fields) override;
    void Clear_Blocks(double seconds) override;

    // ---- Cloud (the login panel comes up instead while nobody is logged in) ----
    void OnUserFileBrowserLoadClicked() override;
    void OnUserFileBrowserSaveClicked();
    void LoadFromURL(const MediaFileEntry& file);
    void LoadFromURL(const std::string& path);
    // Fetches a program text and reads it like a local file; a failure leaves the canvas as it was.
    engine::Routine _loadFromURL(std::string address);
    // The name a cloud save proposes for the open program: its file name without extension.
    static std::string Proposed_Cloud_Name(const std::string& opened_path);

    // ---- Port panel and Destroyer ----
    void Create_Block_In_Simulator(Flowcontrols kind, const std::vector<std::string>& fields,
                                   const std::string& template_name) override;
    void Clear_Simulator_BLocks() override;
    void Call_Clear_Destroyer() override;
    engine::Routine Clear_Destroyer(double seconds);

    // The board and mode the texts are read for.
    program_text::ReadContext read_context() const;

private:
    friend class CanvasBuilder;
    // What one load keeps while it builds its lines. Its blocks wait beside the canvas until the
    // whole text is made, and are attached to their slots from the last line to the first: each
    // then joins a parent that is not yet in the deep canvas tree, which keeps every attachment
    // cheap.
    struct LoadSession {
        std::vector<std::pair<engine::SceneObject*, Drop_Slot*>> attachments;
        std::unordered_set<const Drop_Slot*> claimed;
        // Whether a template carries blocks inside itself, asked once per template and load: the
        // templates do not change while a load builds, and the next load asks again.
        std::unordered_map<const engine::SceneObject*, bool> template_holds_blocks;
    };
    engine::SceneObject* create_block(engine::SceneObject* parent, const std::string& name,
                                      const std::vector<std::string>& fields, LoadSession* session);
    static void attach_to_slot(engine::SceneObject& block, Drop_Slot& slot);
    void add_function_menus();
    void read_program_repeat(Arduino_Element& start, const std::string& field);
    // path: the file the text came from, named when it cannot be read. stored: the text is kept
    // where it came from (a program file, the cloud), so the loaded program counts as saved.
    void start_load(const std::string& program_text, const std::string& path, bool stored = false);
    engine::Routine rest_open(std::string program_text, std::string path, bool stored);
    void show_failure(const std::string& path, const program_text::LoadFailure& failure);
    void move_to_destroyer(engine::SceneObject& block);
    // Empties the port panel. back_up_for_playing_device: the sensors that exist once wait in the
    // backup holder while the device plays (a clear of the panel alone; a new program's clear
    // sends them home).
    void clear_port_slots(bool back_up_for_playing_device);
    engine::SceneObject* port_slot(const std::string& label) const;

    engine::RoutineHandle loading_ = 0;
    EventSubscriptions cloud_subscriptions_;

    // English forms of the states and directions read in the current load.
    program_text::EnglishWords words_;
};
