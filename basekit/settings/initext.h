#pragma once

#include <QByteArray>

// INI text as QSettings should read it (internal to the library). QSettings takes a leading
// UTF-8 byte-order mark as part of the first line and a "#" comment line as a parse failure,
// although common editors write both.
namespace IniText {

// The text without a leading byte-order mark and without lines that start with "#" and hold
// no "=" (a continued line is part of the line before it and stays).
QByteArray readable(const QByteArray &text);

} // namespace IniText
