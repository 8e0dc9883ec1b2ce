// The macro encoder: any text, one macro line per line, with the shipped key
// names, into the device form and the 128-byte block.
#include "data/hardware_definition.h"
#include "data/macro_encoder.h"
#include "fuzz_support.h"

namespace {

KeyNameTable *shippedNames;

void checkDeviceForm(const QList<uchar> &form, const KeyNameTable &names)
{
    using namespace MacroEncoder;
    fuzz::check(form.size() >= 4 && form.size() % 2 == 0, "start, end, whole pairs");
    fuzz::check(form.at(0) == kStartType && form.at(1) == kStartValue, "starts with the start event");
    fuzz::check(form.at(form.size() - 2) == kEndType && form.last() == kEndValue, "ends with the end event");
    const QList<uchar> codes = names.values();
    for (qsizetype i = 2; i < form.size() - 2;) {
        const uchar type = form.at(i);
        if (type == kPressType || type == kReleaseType) {
            fuzz::check(form.at(i + 1) != 0 && codes.contains(form.at(i + 1)), "a key event carries a listed code");
            i += 2;
        } else {
            fuzz::check(type == kDelayType && i + 4 <= form.size() - 2, "a delay event is whole");
            fuzz::check(form.at(i + 1) == kDelayPad, "a delay's pad byte");
            i += 4;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    shippedNames = new KeyNameTable(HardwareDefinition(DataPaths(QStringLiteral(ZR_SHIPPED_MODULES))).keyNameCodes());
    fuzz::check(!shippedNames->isEmpty(), "the shipped key names");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = QString::fromUtf8(fuzz::bytes(data, size)).split(QLatin1Char('\n'));
    const QList<uchar> form = MacroEncoder::macroIncode(lines, *shippedNames);
    checkDeviceForm(form, *shippedNames);
    fuzz::check(MacroEncoder::isTooLong(form) == (form.size() > MacroEncoder::kBlockSize), "too long past one block");
    const MacroEncoder::MacroBlock block = MacroEncoder::macroBlock(form);
    for (int i = 0; i < MacroEncoder::kBlockSize; ++i) {
        const int partner = i ^ 1;
        const uchar expected = partner < form.size() ? form.at(partner) : 0;
        fuzz::check(block[static_cast<size_t>(i)] == expected, "pairs swapped, zero padded");
    }
    return 0;
}
