/*
 * Turns a block's kind, tag and slots into picture names, the names into files under the streaming
 * assets, and the files into sprites for an image. The tables are indexed by enum value, so their
 * row order carries meaning. Block, editor and icon sprites all go through one cache keyed by file
 * path. Depth shading recognises a body picture by the bare file name kept in its sprite, so it
 * works only on images that already have one. Showing a picture resets the tint to white, so
 * shading has to come after it.
 */
#include "editor/BlockArt.h"

#include <array>
#include <string>
#include <unordered_map>

#include "engine/core/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace {

using K = Flowcontrols;
using P = BlockPart;
using engine::ui::Color;

// Borders: left, top, right, bottom. The statement's right and bottom borders are the room the
// condition sizing leaves beside and below a plugged condition.
constexpr std::array<BlockPicture, 21> pictures{{
    {"statement.svg", {600, 215}, {180, 60, 90, 100}},
    {"hat.svg", {600, 255}, {320, 100, 90, 100}},
    {"root.svg", {600, 167}, {50, 50, 50, 50}},
    {"container-top.svg", {930, 215}, {240, 60, 90, 100}},
    {"container-body.svg", {930, 300}, {240, 30, 90, 160}},
    {"container-body-end.svg", {930, 300}, {240, 30, 90, 160}},
    {"if-else-middle.svg", {930, 300}, {240, 30, 90, 160}},
    {"value-round.svg", {300, 120}, {62, 56, 62, 56}},
    {"value-hex.svg", {300, 120}, {62, 56, 62, 56}},
    {"compare-left-round.svg", {220, 120}, {62, 56, 0, 56}},
    {"compare-left-hex.svg", {220, 120}, {62, 56, 0, 56}},
    {"compare-middle.svg", {191, 120}, {0, 8, 0, 8}},
    {"compare-right-round.svg", {220, 120}, {0, 56, 62, 56}},
    {"compare-right-hex.svg", {220, 120}, {0, 56, 62, 56}},
    {"slot-value.svg", {192, 80}, {42, 37, 42, 37}},
    {"slot-value-lit.svg", {192, 80}, {42, 37, 42, 37}},
    {"slot-condition.svg", {192, 80}, {42, 37, 42, 37}},
    {"slot-condition-lit.svg", {192, 80}, {42, 37, 42, 37}},
    {"slot-statement-lit.svg", {600, 120}, {40, 40, 40, 40}},
    {"tab.svg", {40, 40}, {0, 12, 12, 12}},
    {"field.svg", {192, 80}, {42, 37, 42, 37}},
}};

// Rows follow the order of EditorPicture. The connector's side borders, 26 and 27, add up to its
// full width of 53, so at that width only the 136 units between its top and bottom borders
// stretch.
constexpr std::array<BlockPicture, 4> shared_pictures{{
    {"canvas-tile.svg", {100, 100}, {}},
    {"bin-closed.svg", {200, 240}, {}},
    {"bin-open.svg", {200, 240}, {}},
    {"connector.svg", {53, 200}, {26, 32, 27, 32}},
}};

struct Category {
    const char* folder;
    CategoryColours colours;
};
// Rows follow the order of BlockCategory, whose value is the index. The folder is also the
// directory name on disk, so renaming one means moving its pictures.
constexpr std::array<Category, block_category_count> categories{{
    {"output", {Color::rgba8(0x15, 0x65, 0xC0), Color::rgba8(0x0D, 0x47, 0xA1)}},
    {"sensors", {Color::rgba8(0x2E, 0x7D, 0x32), Color::rgba8(0x1B, 0x5E, 0x20)}},
    {"control", {Color::rgba8(0xBF, 0x36, 0x0C), Color::rgba8(0x8F, 0x2A, 0x09)}},
    {"operators", {Color::rgba8(0x6A, 0x1B, 0x9A), Color::rgba8(0x4A, 0x14, 0x8C)}},
    {"functions", {Color::rgba8(0xAD, 0x14, 0x57), Color::rgba8(0x88, 0x0E, 0x4F)}},
    {"variables", {Color::rgba8(0x00, 0x69, 0x5C), Color::rgba8(0x00, 0x4D, 0x40)}},
    {"advanced", {Color::rgba8(0x37, 0x47, 0x4F), Color::rgba8(0x26, 0x32, 0x38)}},
}};

// These arrays have static storage, so the spans block_parts returns over them stay valid for the
// whole run.
constexpr BlockPart statement_parts[] = {P::Statement};
constexpr BlockPart hat_parts[] = {P::Hat};
constexpr BlockPart root_parts[] = {P::Root};
constexpr BlockPart container_parts[] = {P::ContainerBody, P::ContainerTop};
constexpr BlockPart forever_parts[] = {P::ContainerBodyEnd, P::ContainerTop};
// The one block drawn from three stacked pictures: the middle holds the first mouth, and the plain
// container body closes the second.
constexpr BlockPart if_else_parts[] = {P::IfElseMiddle, P::ContainerBody, P::ContainerTop};
// The borders are zero where the pieces meet, so no fixed edge strip is kept at a seam. Round and
// pointed variants differ only at their outer ends and share the middle.
constexpr BlockPart compare_round_parts[] = {P::CompareLeftRound, P::CompareMiddle, P::CompareRightRound};
constexpr BlockPart compare_hex_parts[] = {P::CompareLeftHex, P::CompareMiddle, P::CompareRightHex};
constexpr BlockPart round_parts[] = {P::ValueRound};
constexpr BlockPart hex_parts[] = {P::ValueHex};

// RepeatForever and Else are left out on purpose: block_parts gives them their own pictures before
// it asks here.
bool is_container(K kind) {
    switch (kind) {
        case K::If:
        case K::While:
        case K::Repeat:
        case K::RepeatUntil:
        case K::Duration:
        case K::RepeatDuration:
        case K::RepeatUntilArduino:
        case K::RepeatArduino: return true;
        default: return false;
    }
}

bool is_compare(K kind) {
    return kind == K::LogicalOperator || kind == K::ArithmeticOperators || kind == K::ArithmeticCheck ||
           kind == K::BooleanCheck;
}

// Number and variable values have round ends; everything that is true or false is pointed.
bool is_round(std::string_view tag) { return tag == "BlockNum" || tag == "BlockVar"; }

// Tests a single bit, so a slot that takes statements among other things still counts as a
// statement slot.
bool takes_statements(const SlotDescriptor& slot) { return slot.accepts & AcceptsBlockF; }
// True when neither other bit is set, which also holds for a slot taking statements alone. Callers
// therefore rule out statement slots first.
bool takes_numbers_only(const SlotDescriptor& slot) { return !(slot.accepts & (AcceptsBlockM | AcceptsBlockBool)); }

}  // namespace

// The enum value is the row number, and at() throws std::out_of_range for a value past the table
// instead of reading beyond it.
const BlockPicture& block_picture(BlockPart part) { return pictures.at(static_cast<std::size_t>(part)); }
const BlockPicture& editor_picture(EditorPicture picture) {
    return shared_pictures.at(static_cast<std::size_t>(picture));
}

// The same file name exists in every category folder, so Hat with Control gives
// blocks/control/hat.svg and Hat with Output gives blocks/output/hat.svg.
std::filesystem::path block_picture_file(BlockPart part, BlockCategory category) {
    return engine::Paths::streaming_assets() / "blocks" / categories.at(static_cast<std::size_t>(category)).folder /
           block_picture(part).file;
}

std::filesystem::path editor_picture_file(EditorPicture picture) {
    return engine::Paths::streaming_assets() / "blocks" / editor_picture(picture).file;
}

CategoryColours category_colours(BlockCategory category) {
    return categories.at(static_cast<std::size_t>(category)).colours;
}

// Decides both the palette colour and the folder a block's pictures come from. The choice is by
// kind alone; the tag and block type play no part.
BlockCategory block_category(Flowcontrols kind) {
    using C = BlockCategory;
    switch (kind) {
        case K::Led: case K::LedPWM: case K::Motor: case K::Buzzer: case K::RGB: case K::Servo180:
        case K::Servo360: case K::MoveForward: case K::MoveBackward: case K::MoveLeft: case K::MoveRight:
        case K::Idle: case K::Stop: case K::Forward: case K::Backward: case K::Clockwise: case K::Anticlockwise:
        case K::LWX_MoveForward: case K::LWX_MoveBackward: case K::LWX_MoveLeft: case K::LWX_MoveRight:
        case K::LWX_TurnRight: case K::LWX_TurnLeft: case K::LWX_MoveStepsForward: case K::LWX_MoveStepsBackwards:
        case K::LWX_Motor: case K::LWX_Speaker: case K::LWX_FrontLights: case K::LWX_RearLights:
        case K::LWX_Line_Follow: return C::Output;

        case K::Touch: case K::IRLine: case K::IRObject: case K::ColorSensor: case K::SimpleColorSensor:
        case K::SimpleTouchSensor: case K::Ultrasonic: case K::MPU6050: case K::ColorSensorGetValue:
        case K::Compass: case K::BooleanTouchSensor: case K::BooleanIRSensor: case K::BooleanProxColorSensor:
        case K::ProxColorSensor: case K::ProxColorSensorGetValue: case K::ProxColorSensorBrightnessValue:
        case K::ConfigCompass: case K::ConfigColourSensor: case K::LWX_Prox_Rear: case K::LWX_Prox_FrontLeft:
        case K::LWX_Prox_FrontRight: case K::LWX_Prox_BottomLeft: case K::LWX_Prox_BottomRight:
        case K::LWX_Color_BottomLeft: case K::LWX_Color_BottomRight: case K::LWX_Ultrasonic:
        case K::LWX_Color_BottomLeft_Channel: case K::LWX_Color_BottomRight_Channel:
        case K::LWX_BottomLeft_Analog_Value: case K::LWX_BottomRight_Analog_Value: return C::Sensors;

        case K::Number: case K::Float: case K::Boolean: case K::Check: case K::ArithmeticOperators:
        case K::ArithmeticCheck: case K::BooleanCheck: case K::LogicalOperator: return C::Operators;

        case K::Function: case K::FunctionsUse: case K::Subroutine: return C::Functions;

        case K::SetVariable: case K::Variable: case K::InitVar: case K::SetWirelessVariable:
        case K::WirelessVariable: return C::Variables;

        case K::Setup: case K::DigitalWrite: case K::AnalogWrite: case K::DigitalRead: case K::AnalogRead:
        case K::Millis: case K::WirelessStartProgram: case K::Null: return C::Advanced;

        // A new kind that is not listed above lands here without any error, so add it to a case if
        // it belongs elsewhere.
        default: return C::Control;  // Start, waits, loops, conditions, Break, timers
    }
}

// The tests run from specific to general: single kinds first, then the container and compare
// groups, then the block type, and last the plain statement. A compare kind has to be caught
// before the Slottable test, which would give it one picture instead of three.
std::span<const BlockPart> block_parts(const BlockTemplate& descriptor) {
    const K kind = descriptor.kind;
    if (kind == K::Start || kind == K::Setup || kind == K::Function) return hat_parts;
    if (kind == K::InitVar) return root_parts;
    if (kind == K::RepeatForever) return forever_parts;
    if (kind == K::Else) return if_else_parts;
    if (is_container(kind)) return container_parts;
    // The tag picks the ends: an ArithmeticOperators block tagged BlockNum gets round ones, while
    // any tag other than BlockNum or BlockVar gets pointed ones.
    if (is_compare(kind)) return is_round(descriptor.tag) ? compare_round_parts : compare_hex_parts;
    if (descriptor.block_type == Block_Type::Slottable) return is_round(descriptor.tag) ? round_parts : hex_parts;
    return statement_parts;
}

// An empty result means there is nothing to draw, so callers must test it before using the value.
std::optional<BlockPart> empty_slot_picture(const SlotDescriptor& slot) {
    if (takes_statements(slot)) return std::nullopt;
    // A slot that accepts numbers and also true/false values gets the condition look, because one
    // such bit is enough to fail the numbers-only test.
    return takes_numbers_only(slot) ? P::SlotValue : P::SlotCondition;
}

// Unlike the empty look, there is a picture for each slot, statement slots included. The tests run
// in the same order, so a slot keeps its shape when it lights up.
BlockPart lit_slot_picture(const SlotDescriptor& slot) {
    if (takes_statements(slot)) return P::SlotStatementLit;
    return takes_numbers_only(slot) ? P::SlotValueLit : P::SlotConditionLit;
}

// Grouped by the part or idea a block stands for, not by palette category: LWX_Line_Follow is in
// Output yet shows the infrared line icon, and Millis is in Advanced yet shows the wait icon.
const char* component_icon(Flowcontrols kind) {
    switch (kind) {
        case K::Led: case K::LedPWM: return "led.svg";
        case K::Motor: case K::LWX_Motor: case K::MoveForward: case K::MoveBackward: case K::MoveLeft:
        case K::MoveRight: case K::Forward: case K::Backward: case K::Clockwise: case K::Anticlockwise:
        case K::LWX_MoveForward: case K::LWX_MoveBackward: case K::LWX_MoveLeft: case K::LWX_MoveRight:
        case K::LWX_TurnRight: case K::LWX_TurnLeft: case K::LWX_MoveStepsForward:
        case K::LWX_MoveStepsBackwards: return "motor.svg";
        case K::Buzzer: case K::LWX_Speaker: return "buzzer.svg";
        case K::Servo180: case K::Servo360: return "servo.svg";
        case K::RGB: case K::LWX_FrontLights: case K::LWX_RearLights: return "rgb.svg";
        case K::Touch: case K::SimpleTouchSensor: case K::BooleanTouchSensor: return "touch.svg";
        case K::IRLine: case K::LWX_Line_Follow: case K::LWX_Prox_BottomLeft: case K::LWX_Prox_BottomRight:
        case K::LWX_BottomLeft_Analog_Value: case K::LWX_BottomRight_Analog_Value: return "ir-line.svg";
        case K::IRObject: case K::BooleanIRSensor: case K::BooleanProxColorSensor: case K::LWX_Prox_Rear:
        case K::LWX_Prox_FrontLeft: case K::LWX_Prox_FrontRight: return "ir-obstacle.svg";
        case K::Ultrasonic: case K::LWX_Ultrasonic: return "ultrasonic.svg";
        case K::ColorSensor: case K::SimpleColorSensor: case K::ColorSensorGetValue: case K::ConfigColourSensor:
        case K::ProxColorSensor: case K::ProxColorSensorGetValue: case K::ProxColorSensorBrightnessValue:
        case K::LWX_Color_BottomLeft: case K::LWX_Color_BottomRight: case K::LWX_Color_BottomLeft_Channel:
        case K::LWX_Color_BottomRight_Channel: return "colour-sensor.svg";
        case K::Compass: case K::MPU6050: case K::ConfigCompass: return "compass.svg";
        case K::Wait: case K::Delay: case K::WaitUntil: case K::Millis: case K::TimeElapsed: case K::Duration:
        case K::RepeatDuration: return "wait.svg";
        case K::Repeat: case K::RepeatUntil: case K::RepeatForever: case K::RepeatArduino:
        case K::RepeatUntilArduino: case K::While: return "repeat.svg";
        case K::If: case K::Else: return "if.svg";
        case K::SetVariable: case K::Variable: case K::InitVar: case K::SetWirelessVariable:
        case K::WirelessVariable: return "variable.svg";
        case K::Function: case K::FunctionsUse: case K::Subroutine: return "function.svg";
        case K::Start: return "play.svg";
        case K::Stop: return "stop.svg";
        case K::Setup: return "settings.svg";
        case K::WirelessStartProgram: return "connect.svg";
        // Plain values and operators such as Number or LogicalOperator end here. Check for null
        // before calling icon_file or icon_sprite, since a string_view must not be built from a
        // null pointer.
        default: return nullptr;
    }
}

const char* toolbar_icon(ToolbarAction action) {
    // Listed in the order of ToolbarAction, so Upload, value 5, picks upload.svg. Inserting an
    // action in the enum means inserting its icon at the same place.
    static constexpr std::array<const char*, 9> icons{"new.svg",    "open.svg", "save.svg", "home.svg",    "connect.svg",
                                                      "upload.svg", "play.svg", "stop.svg", "settings.svg"};
    return icons.at(static_cast<std::size_t>(action));
}

const char* category_icon(BlockCategory category) {
    // Follows the order of BlockCategory. Several names also come from component_icon, and through
    // icon_sprite both uses end up with the same sprite.
    static constexpr std::array<const char*, block_category_count> icons{
        "led.svg", "touch.svg", "repeat.svg", "operators.svg", "function.svg", "variable.svg", "settings.svg"};
    return icons.at(static_cast<std::size_t>(category));
}

std::filesystem::path icon_file(std::string_view icon) {
    return engine::Paths::streaming_assets() / "blocks" / "icons" / icon;
}

namespace {

// Returns the cached sprite for a file, making it on first request. The border counts only on that
// first request, so one file must always be asked for with the same border.
std::shared_ptr<const engine::ui::Sprite> sprite_of(const std::filesystem::path& file, engine::ui::Edges border) {
    // Every block copy shares its sprites, so a picture is read and rasterised once per size.
    static std::unordered_map<std::string, std::shared_ptr<const engine::ui::Sprite>> made;
    // The key is the full path, as the bare name repeats across category folders. A new key starts
    // with a null pointer, which is filled in below through this reference.
    auto& sprite = made[file.string()];
    if (!sprite) {
        auto fresh = std::make_shared<engine::ui::Sprite>();
        fresh->svg = file.string();
        // Kept without its folder so that draws_the_body can match it against the picture table
        // whatever the category.
        fresh->name = file.filename().string();
        fresh->border = border;
        // The sprite is filled in completely before it is stored, because from here on it is
        // shared and const.
        sprite = std::move(fresh);
    }
    return sprite;
}

}  // namespace

std::shared_ptr<const engine::ui::Sprite> block_sprite(BlockPart part, BlockCategory category) {
    return sprite_of(block_picture_file(part, category), block_picture(part).border);
}

std::shared_ptr<const engine::ui::Sprite> editor_sprite(EditorPicture picture) {
    return sprite_of(editor_picture_file(picture), editor_picture(picture).border);
}

// Icons get no borders, so show_picture draws them as simple images.
std::shared_ptr<const engine::ui::Sprite> icon_sprite(std::string_view icon) { return sprite_of(icon_file(icon), {}); }

namespace {

// Value, compare, slot and field pictures are not in the list below, so an image showing one of
// them is never tinted for depth.
bool draws_the_body(const engine::ui::Image& image) {
    const auto& sprite = image.sprite();
    if (!sprite || image.color().a == 0) return false;  // a container's root image only takes hits
    for (BlockPart part : {BlockPart::Statement, BlockPart::Hat, BlockPart::Root, BlockPart::ContainerTop,
                           BlockPart::ContainerBody, BlockPart::ContainerBodyEnd, BlockPart::IfElseMiddle})
        if (sprite->name == block_picture(part).file) return true;
    return false;
}

}  // namespace

void shade_for_depth(engine::SceneObject& block, int nesting_level) {
    constexpr engine::ui::Color even = engine::ui::Color::white(), odd{0.78f, 0.78f, 0.78f, 1};
    // Level 0 and level 2 give white, levels 1 and 3 the grey. Comparing with 0 rather than 1 also
    // keeps negative odd levels grey, as -1 % 2 is -1 in C++.
    const engine::ui::Color shade = nesting_level % 2 == 0 ? even : odd;
    // Accepts both shades as the current colour, so a block moved to another depth can be shaded
    // again in either direction.
    auto tint = [&](engine::SceneObject& object) {
        auto* image = object.get_component<engine::ui::Image>();
        // Another tint (a block flashing its fault) is left as it is.
        if (image && draws_the_body(*image) && (image->color() == even || image->color() == odd)) image->set_color(shade);
    };
    tint(block);
    // Goes one level down only, since a block's pictures are its direct children. Anything deeper
    // needs its own call with its own nesting level.
    for (std::size_t i = 0; i < block.child_count(); ++i) tint(block.child(i));
}

// Accepts a null sprite, which counts as having no borders. Any earlier tint is lost, including
// the depth shade and a zero alpha.
void show_picture(engine::ui::Image& image, std::shared_ptr<const engine::ui::Sprite> sprite) {
    // Has to be worked out before the sprite is moved from on the next line, after which the
    // pointer is null.
    const bool bordered = sprite && sprite->border != engine::ui::Edges{};
    image.set_sprite(std::move(sprite));
    image.set_type(bordered ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple);
    image.set_color(engine::ui::Color::white());
}
