#include "main/outputfolderpanel.h"

#include "settings/settingkeys.h"
#include "settings/settingsrecord.h"

#include <QDir>
#include <QResizeEvent>

namespace kdo {

OutputFolderField::OutputFolderField(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void OutputFolderField::setPath(const QString& path)
{
    m_path = QDir::toNativeSeparators(path);
    setToolTip(m_path);
    setAccessibleDescription(m_path);
    showElided();
}

void OutputFolderField::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void OutputFolderField::showElided()
{
    setText(fontMetrics().elidedText(m_path, Qt::ElideMiddle, contentsRect().width()));
}

OutputFolderPanel::OutputFolderPanel(QWidget* host, SettingsRecord& record, FolderChooser chooseFolder)
    : QObject(host)
    , m_record(record)
    , m_chooseFolder(std::move(chooseFolder))
    , m_field(new OutputFolderField(host))
{
    m_field->setObjectName(QStringLiteral("ed_outputfolder"));
    m_field->setAccessibleName(tr("Output folder"));
    m_field->setGeometry(454, 69, 156, 16);
}

void OutputFolderPanel::showFolder()
{
    m_field->setPath(m_record.outputFolder);
}

void OutputFolderPanel::browse()
{
    const QString folder = m_chooseFolder(tr("Output Directory"), m_record.outputFolder);
    if (folder.isEmpty())
        return;
    m_record.outputFolder = folder;
    writeSetting(m_record.ini(), key::VideoOutput, folder);
    showFolder();
}

} // namespace kdo
