// Saves a profile or a macro over and over, each time a complete new
// generation of it, until it is killed. tst_kill_while_saving kills it at
// random points and checks what is left on disk.
//   save_loop <modules folder> profile|macro
#include "data/macro_library.h"
#include "data/profile_stores.h"
#include "data/safe_file.h"
#include "save_generations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const DataPaths paths(QString::fromLocal8Bit(argv[1]));
    const bool profile = qstrcmp(argv[2], "profile") == 0;
    // As the program does once it holds its single-instance lock.
    SafeFile::removeLeftovers(paths.settingDir());
    SafeFile::removeLeftovers(paths.macroDir());
    ProfileStores profiles(paths, 1);
    MacroLibrary macros(paths);
    for (int generation = 1;; ++generation) {
        if (profile) {
            QSettings *store = profiles.store(0);
            generations::fillProfile(*store, generation);
            store->sync();
            // An export goes through the same replace-when-complete copy as
            // an import.
            profiles.saveProfile(0, paths.base() + QStringLiteral("/exported.pf"));
        } else {
            macros.saveMacroIni(generations::kMacroName, generations::macroLines(generation), {});
        }
        if (generation == 1) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
