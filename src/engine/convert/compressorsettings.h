#pragma once

// The user's bitrate or quality per AVI video compressor, kept in the engine's own settings file
// (not the program's INI): "kivdezud-engine.ini" in the user's configuration folder.

#include <QString>

#include <vector>

namespace kdo {

class CompressorSettings {
public:
    // GUI thread, like every member.
    CompressorSettings();
    explicit CompressorSettings(QString filePath);

    // The stored value of compressor `index`, or its default; clamped to its legal range.
    int value(int index) const;
    void setValue(int index, int value);
    // One value per catalog entry.
    std::vector<int> values() const;

    // The legal range of compressor `index`'s value.
    static int minimum(int index);
    static int maximum(int index);

    const QString& filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

} // namespace kdo
