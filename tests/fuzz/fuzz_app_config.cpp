// The application configuration: any bytes as apConfig.bin; the settings list
// it yields is saved back and must read back the same; any bytes as the
// factory copy a reset restores.
#include "data/app_config.h"
#include "data/ini_value.h"
#include "fuzz_support.h"

namespace {

QStringList texts(const QVariantList &list)
{
    QStringList out;
    for (const QVariant &v : list)
        out.append(IniValue::toTextList(v).join(QLatin1Char('\n')));
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Tree &tree = fuzz::tree();
    const QByteArray input = fuzz::bytes(data, size);
    const DataPaths &paths = tree.paths();
    tree.write(paths.apConfigFile(), input);
    tree.write(paths.apConfigFactoryFile(), input);

    QVariantList list;
    {
        AppConfig config(paths);
        list = config.loadApConfig();
        fuzz::check(list.size() <= AppConfig::kMaxSettingsEntries, "settings list bounded");
        config.productNames();
        config.windowTitle();
        config.saveApConfig(list);
        config.sync();
    }
    {
        AppConfig again(paths);
        fuzz::check(texts(again.loadApConfig()) == texts(list), "the settings list reads back as saved");
        fuzz::check(again.resetApconfig(), "the factory copy is restored");
    }
    fuzz::check(fuzz::Tree::read(paths.apConfigFile()) == input, "the reset restores the factory bytes");
    return 0;
}
