#pragma once
#include <QString>

// Where the program keeps its data: the folder it runs in, holding ./modules
// and the font. A build tree or a portable copy (a folder the user may write
// to) keeps everything beside the executable; an installed program, whose
// folder the user cannot write to, keeps the user's files in a folder of the
// user's own, laid out from the shipped files on first start.
namespace DataHome {

// The name of the per-user folder under the user's data folder.
inline constexpr const char *kFolderName = "zr770";

struct Choice
{
    QString folder;        // the folder to run in
    bool perUser = false;  // a folder of the user's, not the program's own
};

// `programFolder` is the executable's folder; `userDataRoot` the user's data
// folder ($XDG_DATA_HOME, by default ~/.local/share).
Choice choose(const QString &programFolder, const QString &userDataRoot);

// True for the files of the shipped tree that belong to the user once laid
// out: the profiles, the configuration and the macro library (`rel` relative
// to the tree, "modules/setting/p1.bin"). The build applies the same rule to
// its runtime tree (cmake/ZrRuntimeTree.cmake).
bool isUserFile(const QString &rel);

// Lays out the per-user folder `userFolder` from the shipped tree in
// `programFolder`: each missing profile and configuration file is copied, the
// macro library is copied once (only when the user's macro folder does not
// exist yet), and every read-only shipped entry (definitions, factory files,
// language packs, sounds, skins, font) is a link into the program folder, so
// an update of the program updates them too. Existing files of the user are
// never replaced. False when the folder could not be made.
bool layOut(const QString &programFolder, const QString &userFolder);

} // namespace DataHome
