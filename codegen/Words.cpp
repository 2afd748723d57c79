#include "Words.h"

#include "ScriptText.h"
#include "app/Functions.h"

namespace codegen {

std::string english_upper(const std::string& word) { return upper(Functions::Get_English_Word(word)); }

std::string translated(const std::string& word) { return Functions::Translate_Word(word); }

}  // namespace codegen
