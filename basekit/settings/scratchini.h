#pragma once

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

// INI text in a private file of its own, read through QSettings with the "utf-8" codec
// (internal to the library). QSettings serves a cached parse for a path it has seen and
// reports a parse failure only when it reads the file itself; a fresh file is always read.
class ScratchIni
{
public:
    explicit ScratchIni(const QByteArray &text);

    // False when the private file could not be made; settings() is then not to be used.
    bool isValid() const;
    // Valid, and QSettings found no parse failure.
    bool isReadable();
    QSettings &settings();
    // The file text, as QSettings wrote it after sync().
    QByteArray text() const;

private:
    QTemporaryDir folder;
    std::unique_ptr<QSettings> parsed;
};
