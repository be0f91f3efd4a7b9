/*
 * Builds the dialog for one entry of the video compressor catalog. A lossless entry gets only a
 * note; any other gets a spin box bounded by the settings' limits and labelled as a bit rate or a
 * quality. The value reaches the settings only through accept(), so Cancel leaves them as they
 * were.
 */
#include "engine/editor/compressordialog.h"

#include "engine/convert/compressorcatalog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kdo {

CompressorDialog::CompressorDialog(CompressorSettings& settings, int index, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_index(index)
{
    // The index goes straight into the catalog unchecked, so it must be a valid catalog position.
    const VideoCompressorInfo& info = videoCompressorCatalog()[size_t(index)];
    setWindowTitle(QString::fromLatin1(info.name));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    if (info.rateControl == RateControl::Lossless) {
        form->addRow(new QLabel(tr("This compressor is lossless; it has nothing to set."), this));
    } else {
        // Created only here, so m_value stays null for a lossless entry, and accept() relies on
        // that.
        m_value = new QSpinBox(this);
        m_value->setRange(CompressorSettings::minimum(index), CompressorSettings::maximum(index));
        m_value->setValue(settings.value(index));
        if (info.rateControl == RateControl::Bitrate) {
            m_value->setSuffix(tr(" kbit/s"));
            form->addRow(tr("Bitrate:"), m_value);
        } else {
            form->addRow(tr("Quality (2 best, 31 smallest):"), m_value);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CompressorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CompressorDialog::reject);
}

void CompressorDialog::accept()
{
    // A lossless entry has no box, so nothing is written for it.
    if (m_value)
        m_settings.setValue(m_index, m_value->value());
    QDialog::accept();
}

} // namespace kdo
