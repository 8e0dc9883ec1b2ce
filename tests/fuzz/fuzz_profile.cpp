// Profile files: any bytes as an open profile store's file and as the factory
// profile, and as a ".pf" file imported over a profile (accepted whole or
// refused with the profile left as it was).
#include "data/ini_value.h"
#include "data/profile_stores.h"
#include "fuzz_support.h"

namespace {

const QByteArray kProfile = "[color]\nledType=1, 4, 2, 0, 7, 4, 0\n[keydefine0]\n1=4\n";

void readWhole(const QSettings &store)
{
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        const QVariant v = store.value(key);
        IniValue::toText(v);
        IniValue::toTextList(v);
        IniValue::toInteger(v);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Tree &tree = fuzz::tree();
    const QByteArray input = fuzz::bytes(data, size);
    const DataPaths &paths = tree.paths();
    tree.write(paths.profileFile(1), input);
    tree.write(paths.profileFile(2), kProfile);
    tree.write(paths.defaultProfileFile(), input);
    const QString imported = tree.file(QStringLiteral("import.pf"));
    tree.write(imported, input);

    ProfileStores profiles(paths, 2);
    fuzz::check(profiles.count() == 2, "two profiles open");
    readWhole(*profiles.store(0));
    IniValue::toTextList(profiles.loadDefaultProfile(QStringLiteral("color/ledType")));

    const bool acceptable = ProfileStores::looksLikeProfile(imported, paths.settingDir());
    fuzz::check(profiles.loadProfile(1, imported) == acceptable, "an import is refused only when it is no profile");
    fuzz::check(fuzz::Tree::read(paths.profileFile(2)) == (acceptable ? input : kProfile),
                "an import is taken whole or not at all");
    fuzz::check(profiles.store(1) != nullptr, "the profile stays open");
    readWhole(*profiles.store(1));

    tree.write(paths.profileFile(2), kProfile);
    fuzz::check(profiles.resetProfile(1) == acceptable, "a reset needs a usable factory profile");
    fuzz::check(fuzz::Tree::read(paths.profileFile(2)) == (acceptable ? input : kProfile),
                "a reset is taken whole or not at all");
    return 0;
}
