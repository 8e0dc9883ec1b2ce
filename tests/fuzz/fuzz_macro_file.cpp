// Macro files: any bytes as a macro of the library (read, encoded, sent,
// saved and read back), as a ".mc" file imported over a macro (taken whole or
// refused), and as a stray file the start-up tidy-up meets.
#include "data/ini_value.h"
#include "data/macro_library.h"
#include "fuzz_support.h"

#include <QDir>

#include <set>

namespace {
fuzz::Tree *tidyTree;

const QByteArray kMacro = "[config]\nindex=-1\ntotal=1\nrepeat=1\ndid=-1\n[macro]\n0=\"A    [Down]\"\n";
const KeyNameTable kNames{{QStringLiteral("A"), 4}, {QStringLiteral("B"), 5}, {QStringLiteral("Esc"), 41}};
constexpr uchar kSlots = 3;

void checkTidyUp(const QByteArray &input)
{
    const DataPaths &paths = tidyTree->paths();
    QDir macros(paths.macroDir());
    for (const QString &name : macros.entryList(QDir::Files))
        macros.remove(name);
    tidyTree->write(paths.macroFile(QStringLiteral("stray")), input);
    MacroLibrary library(paths);
    library.initMacroIni(kSlots);
    const QStringList files = library.getMacroIniNames();
    fuzz::check(files.size() == kSlots, "one macro per slot after the tidy-up");
    std::set<int> held;
    for (const QString &file : files)
        held.insert(library.loadMacroIniConfig(file.chopped(4)).value(0).toInt());
    fuzz::check(held == std::set<int>{0, 1, 2}, "every slot held once");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::tree();
    tidyTree = new fuzz::Tree;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Tree &tree = fuzz::tree();
    const QByteArray input = fuzz::bytes(data, size);
    const DataPaths &paths = tree.paths();
    const QString name = QStringLiteral("m");
    tree.write(paths.macroFile(name), input);

    MacroEncoder::MacroBlock sentBlock{};
    int sends = 0;
    MacroLibrary library(paths, {[&](uchar, const MacroEncoder::MacroBlock &b) { sentBlock = b; ++sends; }, {}});
    const QStringList lines = library.loadMacroIni(name);
    fuzz::check(lines.size() <= MacroLibrary::kMaxMacroLines, "lines bounded");
    fuzz::check(library.loadMacroIniConfig(name).size() == 2, "slot and repeat");
    const MacroSendResult sent = library.sendMacro(0, name, kNames);
    fuzz::check(sent.sent && sends == 1, "sent once");
    fuzz::check(sentBlock == MacroEncoder::macroBlock(MacroEncoder::macroIncode(lines, kNames)),
                "the block sent is the file's lines encoded");

    // Saved back without the slot's send, the lines read back unchanged.
    fuzz::check(library.setMacroIniConfig(name, {MacroLibrary::kNoSlot}, 0), "the slot is cleared");
    fuzz::check(library.saveMacroIni(name, lines, kNames), "the lines are saved");
    fuzz::check(library.loadMacroIni(name) == lines, "the lines read back as saved");

    const QString imported = tree.file(QStringLiteral("import.mc"));
    tree.write(imported, input);
    tree.write(paths.macroFile(QStringLiteral("n")), kMacro);
    const bool acceptable = MacroLibrary::looksLikeMacro(imported, paths.macroDir());
    fuzz::check(library.loadMacroIniFromFile(QStringLiteral("n"), imported) == acceptable,
                "an import is refused only when it is no macro");
    fuzz::check(fuzz::Tree::read(paths.macroFile(QStringLiteral("n"))) == (acceptable ? input : kMacro),
                "an import is taken whole or not at all");

    checkTidyUp(input);
    return 0;
}
