/*
 * Tests the static helpers of Functions that need no editor scene: port labels to sketch
 * constants, hex to text, word translation and number conversion. Translation goes from the
 * English word to the language chosen by the "lang" setting, and back from a word in any of the
 * loaded languages to upper-case English. Number conversion must give the same result whatever the
 * regional settings are. Tests that change the phrase store or the locale put them back, since
 * both are shared by the process.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "EngineHarness.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Settings.h"

namespace {

TEST(PortStrings, SketchConstantsPerLabel) {
    // Labels are case-sensitive, and an unknown one yields the text "NULL" rather than an empty
    // string.
    const std::pair<const char*, const char*> port_strings[] = {
        {"1", "LED1"}, {"3", "LED2"}, {"2", "SENSOR1"}, {"4", "SENSOR2"}, {"A", "MOTORA"},
        {"B", "MOTORB"}, {"C", "MOTORC"}, {"a", "NULL"}, {"", "NULL"}, {"--", "NULL"}};
    for (auto [label, constant] : port_strings) EXPECT_EQ(Functions::Return_Port_String(label), constant) << label;
    EXPECT_EQ(Functions::Return_Port_String_Port("3"), "PORT3");
    EXPECT_EQ(Functions::Return_Port_String_Port("C"), "PORTC");
    EXPECT_EQ(Functions::Return_Port_String_Port("c"), "NULL");
    // Only "off", in either case, turns into "false"; other text, even "NULL", counts as on.
    EXPECT_EQ(Functions::Return_Led_State_String("off"), "false");
    EXPECT_EQ(Functions::Return_Led_State_String("OFF"), "false");
    EXPECT_EQ(Functions::Return_Led_State_String("ON"), "true");
    EXPECT_EQ(Functions::Return_Led_State_String("NULL"), "true");
}

TEST(PortStrings, AsciiHexTurnsIntoTextAndRefusesOddLengths) {
    testing_support::EngineHarness harness;
    // Two digits make one character: 51 is Q, 41 is A, 54 is T. Five digits leave one without a
    // partner, so the result is empty and an error is logged.
    EXPECT_EQ(Functions::GetStringFromAsciiHex("514154"), "QAT");
    EXPECT_EQ(Functions::GetStringFromAsciiHex("51415"), std::nullopt);
    EXPECT_TRUE(harness.logged("Erro input"));
}

// Loads a small phrase table before each test. The store is a single shared object, so it is
// cleared both before and after.
class Words : public ::testing::Test {
protected:
    void SetUp() override {
        PhraseStore::instance().clear();
        // The position in a translations list is the "lang" value: 0 English, 1 Portuguese, 2
        // Spanish.
        ASSERT_TRUE(PhraseStore::instance().add_table(R"({"phrases": [
            {"name": "Clockwise", "translations": ["Clockwise", "Horário", "Horario"]},
            {"name": "Anticlockwise", "translations": ["Anticlockwise", "Anti-horário", "Antihorario"]},
            {"name": "On", "translations": ["On", "Ligado", "Encendido"]},
            {"name": "Off", "translations": ["Off", "Desligado", "Apagado"]},
            {"name": "Brake", "translations": ["Brake", "Travão", "Freno"]},
            {"name": "Forward", "translations": ["Forward", "Frente", "Adelante"]},
            {"name": "Backward", "translations": ["Backward", "Trás", "Atrás"]}
        ]})", "test"));
    }
    void TearDown() override { PhraseStore::instance().clear(); }
    testing_support::EngineHarness harness;
};

TEST_F(Words, EnglishFormsRoundTripThroughEveryLanguage) {
    for (int language = 0; language < 3; ++language) {
        engine::Settings::set_int("lang", language);
        for (const Phrase& phrase : PhraseStore::instance().Phrases()) {
            const std::string shown = Functions::Translate_Word(phrase.Translations[0]);
            EXPECT_EQ(shown, phrase.Translations[static_cast<std::size_t>(language)]);
            std::string upper = phrase.Translations[0];
            // Byte-wise folding is enough because the English words are plain ASCII. The cast
            // matters since toupper is undefined for negative char values.
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // The way back gives upper case: with language 1, "Clockwise" is shown as "Horário"
            // and returns as "CLOCKWISE".
            EXPECT_EQ(Functions::Get_English_Word(shown), upper) << shown;
        }
    }
}

TEST_F(Words, LookupsIgnoreCaseAndLeaveUnknownWordsAlone) {
    EXPECT_EQ(Functions::Get_English_Word("ENCENDIDO"), "ON");
    EXPECT_EQ(Functions::Get_English_Word("atrás"), "BACKWARD") << "accented letters fold too";
    // An unknown word comes back exactly as given, without the upper-casing that a found word
    // gets.
    EXPECT_EQ(Functions::Get_English_Word("Sideways"), "Sideways");
    engine::Settings::set_int("lang", 2);
    EXPECT_EQ(Functions::Translate_Word("clockwise"), "Horario");
    EXPECT_EQ(Functions::Translate_Word("Sideways"), "Sideways");
    engine::Settings::set_int("lang", 7);
    EXPECT_EQ(Functions::Translate_Word("clockwise"), "clockwise") << "no such language: the word itself";
}

// The lookups keep an index of the phrases: a table added later is found, and where two phrases
// share a word, Translate_Word takes the first and Get_English_Word the last.
TEST_F(Words, LookupsFollowTablesAddedLater) {
    // This miss comes first so that a lookup has already been made when the new table arrives; an
    // index kept from then would not contain the word.
    EXPECT_EQ(Functions::Translate_Word("Sideways"), "Sideways");
    ASSERT_TRUE(PhraseStore::instance().add_table(
        R"({"phrases": [{"name": "A", "translations": ["Sideways", "De lado", "De costado"]},
                        {"name": "B", "translations": ["Sideways", "Lateral", "Lateral"]},
                        {"name": "C", "translations": ["Aside", "De lado", "A un lado"]}]})",
        "later"));
    engine::Settings::set_int("lang", 1);
    // Phrases A and B both start with "Sideways", and the first gives "De lado". Going back, "De
    // lado" is in A and C, and the last gives "ASIDE".
    EXPECT_EQ(Functions::Translate_Word("sideways"), "De lado");
    EXPECT_EQ(Functions::Get_English_Word("De lado"), "ASIDE");
}

// A regional setting that writes "1,5" for one and a half.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups digits by three, so a locale-aware writer would turn 1234567 into 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Numbers, DotIsTheDecimalPointUnderACommaLocale) {
    // The locale object takes ownership of the facet, so the new needs no delete. The earlier
    // global locale is kept to be restored at the end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it; the C++ locale above always applies
    EXPECT_FLOAT_EQ(Functions::FloatParse("1.5"), 1.5f);
    // The comma is refused even though the active locale uses it as the decimal point.
    EXPECT_THROW(Functions::FloatParse("1,5"), std::invalid_argument);
    EXPECT_EQ(Functions::ToStringCult(0.5f), "0.5");
    EXPECT_EQ(Functions::ToStringCult(1234567.0f), "1234567");
    EXPECT_EQ(Functions::ToStringCult(12345), "12345");
    // Later tests in the process would otherwise inherit the comma locale.
    std::locale::global(previous);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, ParsingAcceptsTheNumberStyles) {
    // A minus may stand in front or behind, and parentheses also mean negative: "(4.5)" is -4.5.
    // Outer spaces, a dollar sign and a missing digit on one side of the point are accepted.
    const std::pair<const char*, float> accepted[] = {
        {"1.5", 1.5f}, {"  2.25 ", 2.25f}, {"-3", -3}, {"3-", -3}, {"(4.5)", -4.5f}, {"+7", 7},
        {"1e3", 1000}, {"2.5E-1", 0.25f}, {"$5", 5}, {".5", 0.5f}, {"5.", 5}};
    for (auto [text, value] : accepted) EXPECT_FLOAT_EQ(Functions::FloatParse(text), value) << text;
    // Two signs at once are refused, as in "--1" or "-(1)", and so is an exponent without digits.
    for (const char* refused : {"", "abc", "1,5", "1.2.3", "Forever", "--1", "1e", "-(1)"})
        EXPECT_THROW(Functions::FloatParse(refused), std::invalid_argument) << refused;
    // Well formed but too large for a float, hence a different exception from the one for
    // malformed text.
    EXPECT_THROW(Functions::FloatParse("1e400"), std::out_of_range);
}

TEST(Numbers, IntegersMustBeWholeAndInRange) {
    EXPECT_EQ(Functions::IntParse(" 42 "), 42);
    EXPECT_EQ(Functions::IntParse("(7)"), -7);
    // A decimal point is fine as long as the value is whole; "3.5" counts as out of range, not as
    // malformed.
    EXPECT_EQ(Functions::IntParse("3.0"), 3);
    EXPECT_THROW(Functions::IntParse("3.5"), std::out_of_range);
    // Above 2147483647, the largest 32-bit int.
    EXPECT_THROW(Functions::IntParse("3000000000"), std::out_of_range);
    EXPECT_THROW(Functions::IntParse("1,000"), std::invalid_argument);
}

TEST(Numbers, SevenSignificantDigitsAndTheExponentForm) {
    EXPECT_EQ(Functions::ToStringCult(1.0f / 3.0f), "0.3333333");
    // Eight digits exceed the seven that are kept, so the exponent form is used; 1234567 has seven
    // and is written plainly.
    EXPECT_EQ(Functions::ToStringCult(10000000.0f), "1E+07");
    EXPECT_EQ(Functions::ToStringCult(-0.25f), "-0.25");
    EXPECT_EQ(Functions::ToStringCult(100.0f), "100");
}

}  // namespace
