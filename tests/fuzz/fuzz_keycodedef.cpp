// KeyCodeDef.bin: the key names and codes, and the table built from them.
#include "data/hardware_definition.h"
#include "fuzz_support.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Tree &tree = fuzz::tree();
    tree.write(tree.paths().keyCodeDefFile(), fuzz::bytes(data, size));
    const HardwareDefinition definition(tree.paths());
    const QVariantList names = definition.loadUsbStr();
    const QVariantList codes = definition.loadUsbCode();
    for (const QVariant &v : names)
        fuzz::check(v.typeId() == QMetaType::QString, "names are texts");
    const KeyNameTable table = definition.keyNameCodes();
    fuzz::check(table.size() <= std::min(names.size(), codes.size()), "one key per pair at most");
    return 0;
}
