#pragma once
// Program files: saving and loading block programs. Only the operations the main menu calls are
// declared here; the program-file subsystem implements them in its own component, which sets
// Instance when it starts. Until then Instance is null and callers skip the call.
#include <string>
#include <vector>

#include "app/shared/Flowcontrols.h"
#include "engine/core/Component.h"

class File_Browser_Functions : public engine::Component {
public:
    static File_Browser_Functions* Instance;

    // Places a port-panel block of that template in the slot of the port given in fields[3],
    // when that slot is empty.
    virtual void Create_Block_In_Simulator(Flowcontrols kind, const std::vector<std::string>& fields,
                                           const std::string& template_name) = 0;
};
