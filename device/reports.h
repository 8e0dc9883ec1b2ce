#pragma once
#include <array>
#include <cstddef>
#include <QtGlobal>

// Byte layouts of the reports exchanged with the keyboard's command and event
// interfaces. The report ID (always 0, the interfaces are unnumbered) comes
// first in every buffer handed to hidapi.

constexpr std::size_t kFeatureReportSize = 9;
constexpr std::size_t kEventReportSize = 12;
constexpr std::size_t kMaxDataPhase = 128;   // the largest block a command moves
constexpr quint8 kReportId = 0x00;

// Trailer that ends every command report whose parameters fit in four bytes.
constexpr std::array<quint8, 3> kCommandTrailer{0x55, 0xAA, 0x00};

// The 9-byte feature report of one command (sent), or the keyboard's answer
// to it (read back): report ID, command code, then seven parameter bytes.
// Most commands use four parameters followed by kCommandTrailer; the
// lighting type and the boot loader switch fill all seven with bytes of
// their own. An answer carries the keyboard's values from the first
// parameter on.
struct CommandReport
{
    static constexpr std::size_t kCode = 1;
    static constexpr std::size_t kFirstParam = 2;
    static constexpr std::size_t kParamCount = kFeatureReportSize - kFirstParam;
    static constexpr std::size_t kTrailer = 6;  // where kCommandTrailer starts, when there is one

    std::array<quint8, kFeatureReportSize> bytes{};

    static CommandReport make(quint8 code, const std::array<quint8, kParamCount> &params)
    {
        CommandReport r;
        r.bytes[0] = kReportId;
        r.bytes[kCode] = code;
        for (std::size_t k = 0; k < kParamCount; ++k)
            r.bytes[kFirstParam + k] = params[k];
        return r;
    }

    quint8 code() const { return bytes[kCode]; }
    quint8 param(std::size_t k) const { return bytes.at(kFirstParam + k); }
    quint8 &param(std::size_t k) { return bytes.at(kFirstParam + k); }
    quint8 *data() { return bytes.data(); }
    const quint8 *data() const { return bytes.data(); }
};
static_assert(CommandReport::kTrailer + kCommandTrailer.size() == kFeatureReportSize);

// What the keyboard sends on its event interface after a lighting change made
// with its own keys: bytes 4..10 are the lighting record in the order of the
// 08H command (type, brightness, speed, direction, color, bl0, bl1); the other
// bytes are not used.
struct EventReport
{
    static constexpr std::size_t kLedType = 4;
    static constexpr std::size_t kLedTypeLength = 7;

    std::array<quint8, kEventReportSize> bytes{};
};
static_assert(EventReport::kLedType + EventReport::kLedTypeLength < kEventReportSize);
