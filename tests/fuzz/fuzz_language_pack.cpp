// A language pack: its strings, its message texts and its name in the list
// of languages.
#include "data/language_packs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Tree &tree = fuzz::tree();
    const QString code = QStringLiteral("031000");
    tree.write(tree.paths().languageFile(code), fuzz::bytes(data, size));
    LanguagePacks packs(tree.paths());
    const QStringList strings = packs.getGlobalStrings(code);
    fuzz::check(!strings.isEmpty() && strings.size() <= LanguagePacks::kMaxStrings + 1,
                "font family and bounded strings");
    fuzz::check(packs.messageTexts().size() == LanguagePacks::kMessageCount, "four message texts");
    fuzz::check(packs.chkLanguages().value(QStringLiteral("ENGLISH")).toString() == code,
                "the pack is listed by its file name");
    return 0;
}
