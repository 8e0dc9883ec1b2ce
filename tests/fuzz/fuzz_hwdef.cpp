// HWDef.bin: the limits and the key layout of every layout group the file
// can name.
#include "data/hardware_definition.h"
#include "fuzz_support.h"

namespace {

void checkLayout(const QVariantList &layout)
{
    fuzz::check(layout.size() >= 2, "layout has its two counts");
    const int listed = layout.at(0).toInt();
    const int totalFW = layout.at(1).toInt();
    fuzz::check(listed >= 0 && listed <= HardwareDefinition::kMaxLayoutEntries, "entries bounded");
    fuzz::check(totalFW >= 0 && totalFW <= HardwareDefinition::kMatrixPositions, "total_FW bounded");
    fuzz::check(layout.size() == 2 + HardwareDefinition::kEntryItems * listed, "six items an entry");
    for (int e = 0; e < listed; ++e)
        fuzz::check(layout.at(2 + e * HardwareDefinition::kEntryItems + 3).typeId() == QMetaType::QString,
                    "the fourth item is the key's name");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Tree &tree = fuzz::tree();
    tree.write(tree.paths().hwDefFile(), fuzz::bytes(data, size));
    const HardwareDefinition definition(tree.paths());
    const HardwareLimits limits = definition.readLimits();
    fuzz::check(limits.maxProfile <= HardwareDefinition::kMaxProfiles, "profiles bounded");
    fuzz::check(limits.maxMacro <= HardwareDefinition::kMaxMacros, "macros bounded");
    checkLayout(definition.loadHWDef(limits.kbLayoutType));
    if (limits.kbLayoutType != 0)
        checkLayout(definition.loadHWDef(0));
    return 0;
}
