#pragma once
// One line of the program's own language table: a key and its English, Portuguese and Spanish texts.
#include <string>

struct Word {
    std::string key;
    std::string value_en;
    std::string value_po;
    std::string value_es;
};
