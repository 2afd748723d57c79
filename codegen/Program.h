#pragma once
// The grouping of the block program that every generator works from. It sits on the canvas
// content, whose children are the root blocks: each regeneration cuts the program into depths
// (one per code body), each depth into steps, and then runs the generators.
#include <string>
#include <vector>

#include "BlockOutline.h"
#include "Depth.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Arduino_Element;

class Program : public engine::Component {
public:
    static Program* instance;

    engine::Ref<Arduino_Element> Start_Block;
    std::vector<Depth> Depths;
    int condition_counter = 0;
    // Names declared by the sketch statements of one generation; emptied by every collection.
    std::vector<std::string> variables_added, variable_type_arr, variable_name_arr, variable_initval_arr, pins;

    // Rebuilds Depths from the canvas, clears the generators' marks, then writes every output.
    void Generate_Program();
    // Writes the outputs from Depths: the controller script (the sketches come later). Alone, it
    // walks the blocks again as it writes them.
    void Generate_Code();

    // First-match depth lookups (nullptr when none matches).
    Depth* depth_owned_by(const Arduino_Element& owner);
    Depth* else_depth_of(const Arduino_Element& owner);
    Depth* function_depth_named(const std::string& function_name);
    Depth* start_depth();

    void on_startup() override;
    void on_destroy() override;

private:
    void collect_depths();
    void build_steps();

    // The blocks collect_depths walked, handed to the writers of the same pass and then dropped.
    codegen::BlockOutline walked_;
};
