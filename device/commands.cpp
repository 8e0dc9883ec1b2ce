// The command slots: every one builds its report from the command table,
// takes the link and either hands a write to the pool or carries a read out.
#include "device/hid_thread.h"

#include "device/command_set.h"
#include "device/log.h"
#include "device/thread_handoff.h"

#include <QtConcurrent>

#include <cstring>

using commands::Direction;
using commands::Prefill;

void Hid_Thread::issueWrite(const commands::Command &c, const CommandReport &report, const uchar *block)
{
    if (!acquireLink()) {
        qCDebug(lcDevice, "cmd Failed %02X", c.code);
        return;
    }
    commandReport = report;
    if (c.dataLength > 0) {
        if (block)
            std::memcpy(dataBuffer.data(), block, static_cast<std::size_t>(c.dataLength));
        else
            dataBuffer.fill(0x00);
    }
    const int n = c.dataLength;
    // Fire and forget: the link flag orders this transfer before the next command.
    handoff::release(&writeFuture);
    writeFuture = QtConcurrent::run([this, n] {
        handoff::acquire(&writeFuture);
        sendCommand(n);
        handoff::release(&writeFuture);
    });
}

Hid_Thread::ReadOutcome Hid_Thread::issueRead(const commands::Command &c, const CommandReport &report,
                                              const CommandReport &prefill, uchar *block)
{
    if (!acquireLink()) {
        qCDebug(lcDevice, "cmd Failed");
        return ReadOutcome::NoLink;
    }
    commandReport = report;
    answerReport = prefill;
    const auto n = static_cast<std::size_t>(c.dataLength);
    // The caller's block goes in first, so a failed read hands it back unchanged.
    if (n > 0 && block)
        std::memcpy(dataBuffer.data(), block, n);
    const bool ok = queryCommand(c.dataLength);
    if (n > 0 && block)
        std::memcpy(block, dataBuffer.data(), n);
    return ok ? ReadOutcome::Done : ReadOutcome::Failed;
}

template <quint8 Code, typename... Args>
void Hid_Thread::write(const uchar *block, Args... args)
{
    constexpr const commands::Command &c = commands::get<Code>();
    static_assert(c.direction == Direction::Write);
    issueWrite(c, commands::report<Code>(args...), block);
}

// A read without a data phase: its results land in `outputs`, one per answer
// field, unless the link could not be had.
template <quint8 Code, typename... Out>
Hid_Thread::ReadOutcome Hid_Thread::readFields(Out &...outputs)
{
    constexpr const commands::Command &c = commands::get<Code>();
    static_assert(c.direction == Direction::Read && c.dataLength == 0);
    static_assert(sizeof...(Out) == c.answer.count, "one output per answer field");
    const std::array<uchar *, sizeof...(Out)> out{&outputs...};
    const CommandReport request = commands::report<Code>();
    CommandReport prefill = request;
    if (c.prefill == Prefill::Outputs) {
        for (std::size_t k = 0; k < out.size(); ++k)
            prefill.param(c.answer.at[k]) = *out[k];
    }
    const ReadOutcome r = issueRead(c, request, prefill, nullptr);
    if (r != ReadOutcome::NoLink) {
        for (std::size_t k = 0; k < out.size(); ++k)
            *out[k] = answerReport.param(c.answer.at[k]);
    }
    return r;
}

// A read whose results are its data phase, into the caller's block.
template <quint8 Code, typename... Args>
Hid_Thread::ReadOutcome Hid_Thread::readBlock(uchar *block, Args... args)
{
    constexpr const commands::Command &c = commands::get<Code>();
    static_assert(c.direction == Direction::Read && c.dataLength > 0 && c.answer.count == 0);
    static_assert(c.prefill == Prefill::Request);
    const CommandReport request = commands::report<Code>(args...);
    return issueRead(c, request, request, block);
}

// ---- writes -------------------------------------------------------------

void Hid_Thread::hid_02H_SetKeyboardoption(uchar byte1, uchar byte2, uchar byte3)
{
    write<0x02>(nullptr, byte1, byte2, byte3);
}

void Hid_Thread::hid_04H_SetButtonSensitivity(uchar sens1)
{
    write<0x04>(nullptr, sens1);
}

void Hid_Thread::hid_08H_SetLEDType(uchar type, uchar brightness, uchar speed, uchar direction,
                                    uchar color, uchar bl0, uchar bl1)
{
    write<0x08>(nullptr, type, brightness, speed, direction, color, bl0, bl1);
}

void Hid_Thread::hid_09H_StopMacroSending()
{
    write<0x09>(nullptr);
}

void Hid_Thread::hid_0CH_SetKeyMatrix_1(uchar *src128)
{
    write<0x0C>(src128);
}

void Hid_Thread::hid_0DH_SetKeyMatrix_2(uchar *src128)
{
    write<0x0D>(src128);
}

void Hid_Thread::hid_0FH_SetISPBootLoader()
{
    write<0x0F>(nullptr);
}

void Hid_Thread::hid_10H_SetMacroKey(uchar macroId, uchar *src128)
{
    write<0x10>(src128, macroId);
}

void Hid_Thread::hid_12H_SetUserPicture(uchar index, uchar colorIndex, uchar *src128)
{
    write<0x12>(src128, index, colorIndex);
}

void Hid_Thread::hid_13H_SetRecoveryData()
{
    write<0x13>(nullptr);
}

void Hid_Thread::hid_21H_SetCurrentProfile(uchar profileId)
{
    write<0x21>(nullptr, profileId);
}

void Hid_Thread::hid_30H_SetSevenColor(uchar *src64)
{
    write<0x30>(src64);
}

void Hid_Thread::hid_1CH_SetKeyMatrix_1(uchar *src128)
{
    write<0x1C>(src128);
}

void Hid_Thread::hid_1DH_SetKeyMatrix_2(uchar *src128)
{
    write<0x1D>(src128);
}

// ---- reads ----------------------------------------------------------------

void Hid_Thread::hid_80H_GetFWVersion(ushort &version, uchar &mode_UsUk)
{
    uchar high = 0, low = 0, modeByte = 0;
    if (readFields<0x80>(high, low, modeByte) != ReadOutcome::Done)
        return;  // unlike the other reads, a failure leaves both outputs alone
    version = static_cast<ushort>(high * 256 + low);
    mode_UsUk = static_cast<uchar>((modeByte >> 1) & 3);
}

void Hid_Thread::hid_82H_GetKeyboardoption(uchar &byte1, uchar &byte2, uchar &byte3)
{
    readFields<0x82>(byte1, byte2, byte3);
}

void Hid_Thread::hid_84H_GetButtonSensitivity(uchar &sens1)
{
    readFields<0x84>(sens1);
}

bool Hid_Thread::hid_88H_GetLEDType(uchar &type, uchar &brightness, uchar &speed, uchar &direction,
                                    uchar &color, uchar &bl0, uchar &bl1)
{
    return readFields<0x88>(type, brightness, speed, direction, color, bl0, bl1) == ReadOutcome::Done;
}

void Hid_Thread::hid_8CH_GetKeyMatrix_1(uchar *src128)
{
    readBlock<0x8C>(src128);
}

void Hid_Thread::hid_8DH_GetKeyMatrix_2(uchar *src128)
{
    readBlock<0x8D>(src128);
}

void Hid_Thread::hid_90H_GetMacroKey(uchar macroId, uchar *src128)
{
    readBlock<0x90>(src128, macroId);
}

void Hid_Thread::hid_92H_GetUserPicture(uchar index, uchar colorIndex, uchar *src128)
{
    readBlock<0x92>(src128, index, colorIndex);
}

void Hid_Thread::hid_A1H_GetCurrentProfile(uchar &profileId)
{
    readFields<0xA1>(profileId);
}

bool Hid_Thread::hid_B0H_GetSevenColor(uchar *src64)
{
    return readBlock<0xB0>(src64) == ReadOutcome::Done;
}
