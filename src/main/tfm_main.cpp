#include "main/tfm_main.h"

#include "main/outputformatpanel.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "settings/enginelists.h"
#include "settings/settingsstore.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>

#include <exception>

namespace kdo {

Tfm_main::Tfm_main(MainServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_services(services)
{
    setWindowTitle(QStringLiteral("Kiv Dezud Oriduzaze"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(702, 444);
    move(254, 208);
    m_formatPanel = new OutputFormatPanel(this, m_state.settings, [this](const auto& body) { guard(body); });
}

Tfm_main::~Tfm_main() = default;

void Tfm_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_firstShowDone)
        return;
    m_firstShowDone = true;
    guard([this] { FormShow(); });
}

void Tfm_main::closeEvent(QCloseEvent* event)
{
    guard([this] { FormCloseQuery(); });
    event->accept();
}

// First show: value lists, settings (which restore the format panel), flags, control placement.
void Tfm_main::FormShow()
{
    fillEngineLists(m_state.valueLists, m_services.videoEdit, m_services.videoFileWrite);

    const QString path = settingsFilePath();
    if (QFileInfo::exists(path))
        loadSettings(m_state.settings, path, *m_formatPanel);
    else
        createDefaultSettings(m_state.settings, path, *m_formatPanel, m_state.valueLists);

    m_state.resetAtFirstShow();

    m_formatPanel->placeAtFirstShow();
    m_formatPanel->setFrameSizeTexts(m_state.settings.outputWidth, m_state.settings.outputHeight);
}

void Tfm_main::FormCloseQuery()
{
    if (m_state.settings.settingsIni)
        m_formatPanel->storeFrameSize();
    saveSettings(m_state.settings, *m_formatPanel);
}

void Tfm_main::guard(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception&) {
        ApplicationEvents1Exception();
    }
}

// The error's own text is never shown: the user is offered a restart instead. No leaves the
// program as it is; any other answer closes this window (saving the settings) and starts the
// program anew.
void Tfm_main::ApplicationEvents1Exception()
{
    // Errors of the close that a chosen restart runs are dropped: the restart is under way.
    if (m_restarting)
        return;
    const Dialogs::Button answer = m_services.dialogs.messageBox(
        Dialogs::Icon::Information, QStringLiteral("Information"),
        QStringLiteral("A system error occurs,do you want to restart this program?"),
        Dialogs::Button::Yes | Dialogs::Button::No, Dialogs::Button::Yes);
    if (answer == Dialogs::Button::No)
        return;
    m_restarting = true;
    close();
    m_services.dialogs.startProgram(QCoreApplication::applicationFilePath(), {});
}

} // namespace kdo
