#pragma once

// The configuration dialog of one AVI video compressor: its bitrate or its quality, kept in the
// engine's own settings file.

#include "engine/convert/compressorsettings.h"

#include <QDialog>

class QSpinBox;

namespace kdo {

class CompressorDialog : public QDialog {
    Q_OBJECT
public:
    // GUI thread, like every member.
    CompressorDialog(CompressorSettings& settings, int index, QWidget* parent = nullptr);

    // The spin box of the value; null for a lossless compressor, which has nothing to set.
    QSpinBox* valueBox() const { return m_value; }

    void accept() override;

private:
    CompressorSettings& m_settings;
    int m_index;
    QSpinBox* m_value = nullptr;
};

} // namespace kdo
