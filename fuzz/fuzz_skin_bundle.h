// The skin loader target's input: a bundle of skin files, so that one fuzzer input is one
// whole skin folder. Records follow each other until the input ends:
//   1 byte   which file (index into the built-in skin's file names, modulo their count)
//   2 bytes  content length, little-endian (cut short at the end of the input)
//   content
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace morvex::fuzz {

// The file names a bundle can hold: the built-in skin's files ("morvexskin.ini",
// "Deck_Text.ini", "Deck_FontSmall.bmp", ...).
const std::vector<QString>& SkinBundleFileNames();

// Writes the bundle's files into folder (later records of a name replace earlier ones).
void WriteSkinBundle(const QString& folder, const QByteArray& bundle);

// A bundle of the given files; names not in SkinBundleFileNames() are left out.
QByteArray MakeSkinBundle(const std::vector<std::pair<QString, QByteArray>>& files);

} // namespace morvex::fuzz
