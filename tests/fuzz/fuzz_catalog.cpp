// The device catalogue: any INI text as DevInfo.ini.
#include "device/catalog.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Tree &tree = fuzz::tree();
    const QString path = tree.file(QStringLiteral("DevInfo.ini"));
    tree.write(path, fuzz::bytes(data, size));
    const QStringList names{QStringLiteral("first"), QStringLiteral("second")};
    const QList<CatalogEntry> entries = readCatalog(names, path);
    fuzz::check(entries.size() <= kMaxCatalogEntries, "catalogue bounded");
    for (qsizetype i = 0; i < entries.size(); ++i)
        fuzz::check(entries.at(i).name == names.value(i), "entry named by position");
    return 0;
}
