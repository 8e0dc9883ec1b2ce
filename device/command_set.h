#pragma once
#include "device/reports.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <iterator>

// The keyboard's commands as data. For each code: its direction, the length
// of the data phase that follows the feature report, the seven parameter
// bytes of its report and where the slot's arguments go among them, and for a
// read, the answer fields its results come from and what the answer holds
// before the keyboard fills it in. Codes below 0x80 change the keyboard, the
// others read from it. A write that cannot take the link logs
// "cmd Failed <code>", a read logs "cmd Failed".
namespace commands {

enum class Direction { Write, Read };

// What a read's answer holds before the keyboard answers, and so what a read
// whose answer never comes hands back in its answer fields.
enum class Prefill {
    Request,  // the command report itself
    Outputs,  // the command report with the caller's current values in the answer fields
};

using Params = std::array<quint8, CommandReport::kParamCount>;

// Four parameters, then the trailer: the shape of most reports.
constexpr Params withTrailer(quint8 p0 = 0, quint8 p1 = 0, quint8 p2 = 0, quint8 p3 = 0)
{
    static_assert(CommandReport::kTrailer - CommandReport::kFirstParam == 4);
    Params p{p0, p1, p2, p3};
    for (std::size_t k = 0; k < kCommandTrailer.size(); ++k)
        p[CommandReport::kTrailer - CommandReport::kFirstParam + k] = kCommandTrailer[k];
    return p;
}

// Positions among the seven parameter bytes (CommandReport::param), in order.
struct Fields
{
    std::array<quint8, CommandReport::kParamCount> at{};
    std::size_t count = 0;
};

template <typename... Index>
constexpr Fields fields(Index... index)
{
    static_assert(sizeof...(Index) <= CommandReport::kParamCount);
    return {{static_cast<quint8>(index)...}, sizeof...(Index)};
}

constexpr Fields kAllParams = fields(0, 1, 2, 3, 4, 5, 6);

struct Command
{
    quint8 code;
    Direction direction;
    int dataLength;      // bytes moved after the feature report, 0 for none
    Params params;       // the report's parameter bytes before the arguments go in
    Fields arguments;    // where the slot's arguments go
    Fields answer = {};  // a read's results in the answer
    Prefill prefill = Prefill::Request;
};

constexpr Params kPlain = withTrailer();

inline constexpr Command kTable[] = {
    // keyboard option: three option bytes
    {0x02, Direction::Write, 0, kPlain, fields(0, 1, 2)},
    // button sensitivity
    {0x04, Direction::Write, 0, kPlain, fields(0)},
    // lighting type: type, brightness, speed, direction, colour, backlight 0 and 1; no trailer
    {0x08, Direction::Write, 0, Params{}, kAllParams},
    // stop macro sending
    {0x09, Direction::Write, 0, withTrailer(0xAA, 0xCC, 0xEE), fields()},
    // key matrix, first and second half
    {0x0C, Direction::Write, 128, kPlain, fields()},
    {0x0D, Direction::Write, 128, kPlain, fields()},
    // switch to the ISP boot loader: a pattern of seven bytes, no trailer
    {0x0F, Direction::Write, 0, Params{0xAA, 0x55, 0xCC, 0x33, 0xBB, 0x99, 0xEE}, fields()},
    // macro slot: its number in the second parameter
    {0x10, Direction::Write, 128, kPlain, fields(1)},
    // user picture plane: picture index, colour index
    {0x12, Direction::Write, 128, kPlain, fields(1, 2)},
    // recovery data
    {0x13, Direction::Write, 0, withTrailer(0xFF, 0x1F), fields()},
    // combination keys, first and second half
    {0x1C, Direction::Write, 128, kPlain, fields()},
    {0x1D, Direction::Write, 128, kPlain, fields()},
    // current profile
    {0x21, Direction::Write, 0, kPlain, fields(0)},
    // seven-colour palette
    {0x30, Direction::Write, 64, kPlain, fields()},

    // firmware version: high byte, low byte, then the mode in bits 1-2
    {0x80, Direction::Read, 0, kPlain, fields(), fields(0, 1, 2)},
    // keyboard option
    {0x82, Direction::Read, 0, kPlain, fields(), fields(0, 1, 2), Prefill::Outputs},
    // button sensitivity
    {0x84, Direction::Read, 0, kPlain, fields(), fields(0), Prefill::Outputs},
    // lighting type, in the order of 08H
    {0x88, Direction::Read, 0, kPlain, fields(), kAllParams, Prefill::Outputs},
    // key matrix, first and second half
    {0x8C, Direction::Read, 128, kPlain, fields()},
    {0x8D, Direction::Read, 128, kPlain, fields()},
    // macro slot, as 10H
    {0x90, Direction::Read, 128, kPlain, fields(1)},
    // user picture plane, as 12H
    {0x92, Direction::Read, 128, kPlain, fields(1, 2)},
    // current profile
    {0xA1, Direction::Read, 0, kPlain, fields(), fields(0)},
    // seven-colour palette
    {0xB0, Direction::Read, 64, kPlain, fields()},
};

// The position of `code` in the table, -1 when it is missing. (An index, not
// a pointer: GCC's sanitizers make pointer comparisons non-constant.)
constexpr int indexOf(quint8 code)
{
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (kTable[i].code == code)
            return int(i);
    return -1;
}

namespace detail {

constexpr bool fieldsFit(const Fields &f)
{
    if (f.count > CommandReport::kParamCount)
        return false;
    for (std::size_t k = 0; k < f.count; ++k)
        if (f.at[k] >= CommandReport::kParamCount)
            return false;
    return true;
}

constexpr bool tableIsSound()
{
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        const Command &c = kTable[i];
        if (indexOf(c.code) != int(i))  // each code once
            return false;
        if ((c.code < 0x80) != (c.direction == Direction::Write))
            return false;
        if (c.dataLength < 0 || c.dataLength > int(kMaxDataPhase))
            return false;
        if (!fieldsFit(c.arguments) || !fieldsFit(c.answer))
            return false;
        if (c.direction == Direction::Write && (c.answer.count || c.prefill != Prefill::Request))
            return false;
    }
    return true;
}
static_assert(tableIsSound(), "a command of the table contradicts itself");

} // namespace detail

// The table entry of `Code`; a code missing from the table does not compile.
template <quint8 Code>
constexpr const Command &get()
{
    static_assert(indexOf(Code) >= 0, "command code missing from the table");
    return kTable[indexOf(Code)];
}

// The command report of `Code` with the slot's arguments in their fields.
template <quint8 Code, typename... Args>
CommandReport report(Args... args)
{
    constexpr const Command &c = get<Code>();
    static_assert(sizeof...(Args) == c.arguments.count, "wrong number of arguments for this command");
    CommandReport r = CommandReport::make(Code, c.params);
    const std::array<quint8, sizeof...(Args)> values{static_cast<quint8>(args)...};
    for (std::size_t k = 0; k < values.size(); ++k)
        r.param(c.arguments.at[k]) = values[k];
    return r;
}

} // namespace commands
