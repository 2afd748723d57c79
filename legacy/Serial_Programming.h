#pragma once
// The statement emitter for the blocks of value slots on the Sarvento board: plain Arduino
// statements for one block and, recursively, for the blocks in its bodies, conditions and slots.
// No step machine: an action is one call on QVT, a container a plain if, while or for around its
// body, a wait a delay. It writes into the superseded generator's outputs and registries.
#include <string>
#include <vector>

class Arduino_Element;
class Superseded_Generator;
enum class Flowcontrols : std::int32_t;

class Serial_Programming {
public:
    explicit Serial_Programming(Superseded_Generator& generator) : generator_(generator) {}

    void New_Code(Flowcontrols state, Arduino_Element& ardElement, int i, const std::string& where_to_write,
                  bool last_child);

private:
    void nested(const std::vector<Arduino_Element*>& blocks, const std::string& where_to_write);
    void condition(Arduino_Element& e, const std::string& where_to_write);
    void body(Arduino_Element& e, int slot, const std::string& where_to_write);
    void value(Arduino_Element& e, int slot, const std::string& text, const char* what, const std::string& where_to_write);
    void two_operands(Arduino_Element& e, const std::string& where_to_write);
    void servo180(Arduino_Element& e, const std::string& where_to_write);

    Superseded_Generator& generator_;
};
