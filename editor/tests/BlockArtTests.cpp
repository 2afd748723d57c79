// The block pictures against the table that places them: every file is there and is the size the
// table says, each stretches only where nothing would be distorted, connectors fit, colours are the
// category's and white labels read on them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "editor/BlockArt.h"
#include "engine/render/SvgPicture.h"

namespace {

using engine::render::SvgPicture;
using engine::ui::Color;
using engine::ui::Texture;
using testing_support::pixel_at;

// The size and stretch tests walk this hand-written list, so a part missing from it is not opened
// by either of them. A new part has to be added here as well as to the table.
constexpr BlockPart all_parts[] = {
    BlockPart::Statement,     BlockPart::Hat,
    BlockPart::Root,          BlockPart::ContainerTop,
    BlockPart::ContainerBody, BlockPart::ContainerBodyEnd,
    BlockPart::IfElseMiddle,  BlockPart::ValueRound,
    BlockPart::ValueHex,      BlockPart::CompareLeftRound,
    BlockPart::CompareLeftHex, BlockPart::CompareMiddle,
    BlockPart::CompareRightRound, BlockPart::CompareRightHex,
    BlockPart::SlotValue,     BlockPart::SlotValueLit,
    BlockPart::SlotCondition, BlockPart::SlotConditionLit,
    BlockPart::SlotStatementLit, BlockPart::Tab,
    BlockPart::Field,
};
constexpr EditorPicture all_editor_pictures[] = {EditorPicture::CanvasTile, EditorPicture::BinClosed,
                                                 EditorPicture::BinOpen, EditorPicture::Connector};

// Turns a loop counter into a category. The loops here pass 0 up to block_category_count - 1,
// which relies on the enum's values running without gaps from zero.
BlockCategory category_at(int index) { return static_cast<BlockCategory>(index); }

// Writes the colour as the picture files spell it, in upper-case digits, because the colour test
// searches the file text for this exact string. A channel of 0.2 gives 0.2 * 255 = 51, written as
// 33. The eight characters hold the hash, six digits and the closing null, so channels have to lie
// between 0 and 1.
std::string hex(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return text;
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty text, so a search in it
// finds nothing and the calling expectation fails instead of passing unnoticed.
std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The WCAG contrast ratio of two colours.
double contrast(Color a, Color b) {
    // Each channel is made linear before it is weighted. The weights add up to 1, so white has
    // luminance 1 and black 0.
    auto luminance = [](Color c) {
        auto linear = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    // Larger over smaller makes the order of the arguments irrelevant and the result at least 1.
    // White against black gives (1 + 0.05) / (0 + 0.05) = 21, and a colour against itself gives 1.
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool same_pixel(const Texture& t, int x0, int y0, int x1, int y1) {
    auto a = pixel_at(t, x0, y0), b = pixel_at(t, x1, y1);
    // Two steps out of 255 are allowed per channel, so small rounding differences from drawing the
    // curves do not count as distortion.
    auto close = [](int p, int q) { return std::abs(p - q) <= 2; };
    // Alpha is compared first. Where the first pixel is fully transparent its colour is ignored,
    // since nothing of it shows and the stored channels may differ.
    return close(a.a, b.a) && (a.a == 0 || (close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b)));
}

// Every column between the left and right borders matches the first of them, and every row
// between the top and bottom borders the first of those: stretching repeats nothing but those.
// Returns where it does not, or an empty text.
std::string first_distortion(const Texture& t, const engine::ui::Edges& border) {
    // The borders are turned into pixel positions: a width of 100 with borders of 20 and 30 gives
    // left 20 and right 70, so columns 21 to 69 are compared with column 20. If the borders use up
    // the whole width, the loop has no columns and nothing is reported for that direction.
    const int left = static_cast<int>(border.left), right = t.width - static_cast<int>(border.right);
    const int top = static_cast<int>(border.top), bottom = t.height - static_cast<int>(border.bottom);
    // The full height is compared, border rows included, because the top and bottom bands also
    // widen when the picture is stretched sideways. The row loop below does the same over the full
    // width.
    for (int x = left + 1; x < right; ++x)
        for (int y = 0; y < t.height; ++y)
            if (!same_pixel(t, x, y, left, y)) return "column " + std::to_string(x) + " row " + std::to_string(y);
    for (int y = top + 1; y < bottom; ++y)
        for (int x = 0; x < t.width; ++x)
            if (!same_pixel(t, x, y, x, top)) return "row " + std::to_string(y) + " column " + std::to_string(x);
    return {};
}

class BlockArtTest : public ::testing::Test {
protected:
    // Built anew for each test, so the log that a test searches holds no messages from the test
    // before it.
    testing_support::EngineHarness harness;
};

TEST_F(BlockArtTest, EveryPictureIsThereAtTheSizeTheTableGives) {
    for (int c = 0; c < block_category_count; ++c)
        for (BlockPart part : all_parts) {
            const auto file = block_picture_file(part, category_at(c));
            SvgPicture picture(file);
            // An unreadable picture ends the test here, since its width and height would say
            // nothing. The file name in the message tells which part and category is missing.
            ASSERT_TRUE(picture.readable()) << file;
            EXPECT_EQ(picture.width(), block_picture(part).size.x) << file;
            EXPECT_EQ(picture.height(), block_picture(part).size.y) << file;
        }
    for (EditorPicture shared : all_editor_pictures) {
        SvgPicture picture(editor_picture_file(shared));
        ASSERT_TRUE(picture.readable()) << picture.name();
        EXPECT_EQ(picture.width(), editor_picture(shared).size.x) << picture.name();
        EXPECT_EQ(picture.height(), editor_picture(shared).size.y) << picture.name();
    }
    // Looks through the log after the loops have opened the pictures, so a read complaint fails
    // the test even if the sizes happened to match.
    EXPECT_FALSE(harness.logged("cannot be read"));
}

TEST_F(BlockArtTest, PicturesStretchOnlyWhereNothingIsDistorted) {
    // Dashes repeat along the outline, so a stretched empty slot draws longer dashes; the layout
    // keeps empty slots at their own size.
    auto dashed = [](BlockPart part) { return part == BlockPart::SlotValue || part == BlockPart::SlotCondition; };
    for (BlockPart part : all_parts) {
        const BlockPicture& table = block_picture(part);
        // Left and right borders may fill the whole width, which describes a picture with no
        // middle to widen. From top to bottom at least some height must remain between the
        // borders, hence the strict comparison below.
        EXPECT_LE(table.border.left + table.border.right, table.size.x) << table.file;
        EXPECT_LT(table.border.top + table.border.bottom, table.size.y) << table.file;
        // Dashed parts skip only the pixel comparison. Their borders have already been checked
        // against their size above.
        if (dashed(part)) continue;
        for (int c = 0; c < block_category_count; ++c) {
            SvgPicture picture(block_picture_file(part, category_at(c)));
            // At scale 1 a table unit is one pixel, so the table's borders can be used directly as
            // column and row numbers in first_distortion.
            auto raster = picture.raster_at_scale(1);
            EXPECT_EQ(first_distortion(*raster, table.border), "") << picture.name();
        }
    }
    SvgPicture connector(editor_picture_file(EditorPicture::Connector));
    EXPECT_EQ(first_distortion(*connector.raster_at_scale(1), editor_picture(EditorPicture::Connector).border), "");
}

TEST_F(BlockArtTest, ATabFitsTheNotchOfTheBlockBelow) {
    // The next block starts connector_overlap above this one's bottom: this one's tab must fall
    // inside the transparent notch of the next one, and its top band must hide nothing.
    using namespace block_geometry;
    for (BlockPart part : {BlockPart::Statement, BlockPart::Hat, BlockPart::ContainerBody}) {
        // The two blocks come from different categories, which does not matter here because only
        // alpha is compared.
        SvgPicture picture(block_picture_file(part, BlockCategory::Control));
        auto upper = picture.raster_at_scale(1);
        SvgPicture next_file(block_picture_file(BlockPart::Statement, BlockCategory::Output));
        auto next = next_file.raster_at_scale(1);
        const int overlap = static_cast<int>(connector_overlap);
        for (int row = 0; row < overlap; ++row) {
            // Lines up the bottom rows of the upper block with the top rows of the next. With a
            // height of 60 and an overlap of 12, row 0 of the next block lies over row 48 of the
            // upper one, and row 11 over row 59.
            const int upper_y = upper->height - overlap + row;
            // The narrower of the two pictures sets the limit, so neither is read beyond its own
            // width.
            for (int x = 0; x < std::min(upper->width, next->width); ++x) {
                // Alpha up to 8 counts as not drawn, so the faint pixels of a smoothed edge do not
                // register as a collision.
                const bool upper_drawn = pixel_at(*upper, x, upper_y).a > 8;
                const bool next_drawn = pixel_at(*next, x, row).a > 8;
                // Leaves out the first two rows of the tab's depth, where the tab meets the body.
                // With an overlap of 12 and a tab depth of 10 the band is rows 4 to 11.
                const bool in_tab_band = row >= overlap - static_cast<int>(tab_depth) + 2;
                if (in_tab_band && upper_drawn)
                    EXPECT_FALSE(next_drawn) << picture.name() << ": the tab is covered at x " << x << " row " << row;
            }
        }
    }
}

TEST_F(BlockArtTest, ConditionSizingKeepsAPluggedConditionInsideTheBar) {
    // The layout sizes a top bar to a plugged condition with w = C.w + CS.x + right border - 65
    // (plus 300 for containers) and h = C.h - CS.y + bottom border - 53; the bar's edge must stay
    // outside the condition, below it with room for the tab.
    for (BlockPart bar : {BlockPart::Statement, BlockPart::ContainerTop}) {
        const auto& border = block_picture(bar).border;
        // The condition ends at C.w + CS.x, so what is left of the bar beyond it is the right
        // border minus 65. A border of 80 would leave 15 units. The extra 300 of containers only
        // widens that margin.
        EXPECT_GT(border.right - 65, 0) << block_picture(bar).file;
        // The same sum for the height: the bar reaches the bottom border minus 53 below the
        // condition, and that strip must be deeper than the tab. If the table's borders change,
        // the layout's 65 and 53 have to be looked at together with them.
        EXPECT_GT(border.bottom - 53, block_geometry::tab_depth) << block_picture(bar).file;
    }
}

TEST(BlockArt, CategoryColoursAreTheOnesThePicturesUseAndWhiteLabelsReadOnThem) {
    for (int c = 0; c < block_category_count; ++c) {
        const CategoryColours colours = category_colours(category_at(c));
        // 4.5 is the WCAG minimum contrast for text of normal size.
        EXPECT_GE(contrast(block_label_colour, colours.fill), 4.5) << hex(colours.fill);
        // Contrast with white grows as a colour gets darker, so a higher ratio for the outline
        // means it is darker than the fill.
        EXPECT_GT(contrast(colours.outline, Color::white()), contrast(colours.fill, Color::white()))
            << "the outline is darker than the fill " << hex(colours.fill);
        // The picture's source text is searched, not its pixels, so the file must spell the colour
        // with upper-case hexadecimal digits to match. This ties the colours in code to those
        // drawn in the files.
        const std::string statement = read_text(block_picture_file(BlockPart::Statement, category_at(c)));
        EXPECT_NE(statement.find(hex(colours.fill)), std::string::npos) << hex(colours.fill);
        EXPECT_NE(statement.find(hex(colours.outline)), std::string::npos) << hex(colours.outline);
        const std::string slot = read_text(block_picture_file(BlockPart::SlotValue, category_at(c)));
        EXPECT_NE(slot.find("#FFFFFF"), std::string::npos);
        EXPECT_NE(slot.find(hex(colours.outline)), std::string::npos) << "dashed in the outline colour";
        EXPECT_NE(slot.find("stroke-dasharray"), std::string::npos);
    }
}

TEST(BlockArt, EachTemplateGetsThePartsOfItsShape) {
    using P = BlockPart;
    const struct {
        const char* name;
        // Order is part of the expectation, because whole vectors are compared below: containers
        // list their body before their top, and comparisons run from left to middle to right.
        std::vector<BlockPart> parts;
    } cases[] = {
        {"Start-Block", {P::Hat}},
        {"Function-Block", {P::Hat}},
        {"InitVar-Block", {P::Root}},
        {"Led-Block", {P::Statement}},
        {"WaitUntil-Block", {P::Statement}},
        {"IF-Block", {P::ContainerBody, P::ContainerTop}},
        {"REPEAT-Block", {P::ContainerBody, P::ContainerTop}},
        {"RepeatForever-Block", {P::ContainerBodyEnd, P::ContainerTop}},
        {"IFELSE-Block", {P::IfElseMiddle, P::ContainerBody, P::ContainerTop}},
        {"LogicalOperator-Block", {P::CompareLeftHex, P::CompareMiddle, P::CompareRightHex}},
        {"ArithmeticOperators-Block", {P::CompareLeftRound, P::CompareMiddle, P::CompareRightRound}},
        {"Number-Block", {P::ValueRound}},
        {"Variable-Block", {P::ValueRound}},
        {"Ultrasonic-Block", {P::ValueRound}},
        {"Boolean-Block", {P::ValueHex}},
        {"IRLine-Block", {P::ValueHex}},
        {"Check-Block", {P::ValueHex}},
    };
    for (const auto& c : cases) {
        const BlockTemplate* descriptor = find_block_template(c.name);
        // Ends the test on an unknown name, because the descriptor is dereferenced on the next
        // line.
        ASSERT_NE(descriptor, nullptr) << c.name;
        auto parts = block_parts(*descriptor);
        EXPECT_EQ(std::vector<BlockPart>(parts.begin(), parts.end()), c.parts) << c.name;
    }
}

TEST(BlockArt, SlotsLookLikeWhatTheyTake) {
    const struct {
        SlotDescriptor slot;
        // No value means the slot draws nothing while empty. Statement slots are like that and
        // still have a picture for being lit.
        std::optional<BlockPart> empty;
        BlockPart lit;
    } cases[] = {
        {{SlotType::TYPE_10, AcceptsBlockF}, std::nullopt, BlockPart::SlotStatementLit},
        {{SlotType::TYPE_11, AcceptsBlockF}, std::nullopt, BlockPart::SlotStatementLit},
        {{SlotType::TYPE_30, AcceptsBlockNum | AcceptsBlockVar}, BlockPart::SlotValue, BlockPart::SlotValueLit},
        {{SlotType::TYPE_20, AcceptsBlockM | AcceptsBlockBool | AcceptsBlockVar}, BlockPart::SlotCondition,
         BlockPart::SlotConditionLit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(empty_slot_picture(c.slot), c.empty) << static_cast<int>(c.slot.type);
        EXPECT_EQ(lit_slot_picture(c.slot), c.lit) << static_cast<int>(c.slot.type);
    }
}

TEST(BlockArt, ComponentsAndToolbarActionsHaveIconsThatExist) {
    const Flowcontrols components[] = {
        Flowcontrols::Motor,     Flowcontrols::Led,        Flowcontrols::Buzzer,      Flowcontrols::Servo180,
        Flowcontrols::RGB,       Flowcontrols::SimpleTouchSensor, Flowcontrols::IRLine, Flowcontrols::IRObject,
        Flowcontrols::Ultrasonic, Flowcontrols::ColorSensor, Flowcontrols::Compass,   Flowcontrols::Wait,
        Flowcontrols::Repeat,    Flowcontrols::If,         Flowcontrols::Variable,    Flowcontrols::Function,
    };
    std::set<std::string> distinct;
    for (Flowcontrols kind : components) {
        const char* icon = component_icon(kind);
        ASSERT_NE(icon, nullptr) << static_cast<int>(kind);
        distinct.insert(icon);
    }
    // Has to run before the set receives further icons: at this point it holds only those of the
    // components above, and a shared icon would make it smaller than the list.
    EXPECT_EQ(distinct.size(), std::size(components)) << "each kind of component has its own icon";

    // From here the set gathers file names to open, each once however many users it has. The loop
    // ends at Settings, so an action numbered after it would not be visited.
    for (int action = 0; action <= static_cast<int>(ToolbarAction::Settings); ++action)
        distinct.insert(toolbar_icon(static_cast<ToolbarAction>(action)));
    for (int c = 0; c < block_category_count; ++c) distinct.insert(category_icon(category_at(c)));
    for (int kind = 0; kind <= static_cast<int>(Flowcontrols::WirelessStartProgram); ++kind)
        if (const char* icon = component_icon(static_cast<Flowcontrols>(kind))) distinct.insert(icon);
    for (const std::string& icon : distinct) {
        testing_support::EngineHarness harness;
        SvgPicture picture(icon_file(icon));
        EXPECT_TRUE(picture.readable()) << icon;
        EXPECT_EQ(picture.width(), 48) << icon;
    }
}

TEST(BlockArt, EveryTemplateHasACategoryFolderWithItsParts) {
    for (const BlockTemplate& descriptor : block_templates()) {
        const BlockCategory category = block_category(descriptor.kind);
        for (BlockPart part : block_parts(descriptor))
            EXPECT_TRUE(std::filesystem::exists(block_picture_file(part, category))) << descriptor.name;
    }
    // Fixed examples of the mapping. The loop above would still pass if a kind moved to another
    // category that has the same parts.
    EXPECT_EQ(block_category(Flowcontrols::Led), BlockCategory::Output);
    EXPECT_EQ(block_category(Flowcontrols::Ultrasonic), BlockCategory::Sensors);
    EXPECT_EQ(block_category(Flowcontrols::RepeatForever), BlockCategory::Control);
    EXPECT_EQ(block_category(Flowcontrols::LogicalOperator), BlockCategory::Operators);
    EXPECT_EQ(block_category(Flowcontrols::FunctionsUse), BlockCategory::Functions);
    EXPECT_EQ(block_category(Flowcontrols::SetVariable), BlockCategory::Variables);
    EXPECT_EQ(block_category(Flowcontrols::AnalogRead), BlockCategory::Advanced);
}

}  // namespace
