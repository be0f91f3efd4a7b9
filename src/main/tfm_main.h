#pragma once

#include "main/mainservices.h"
#include "main/mainstate.h"

#include <QWidget>

#include <functional>

namespace kdo {

class OutputFormatPanel;

// The main window: start-up on first show, the close, the error policy, and the host of the
// ordinary controls that sit over the skin. The parts (the output format panel, ...) are its
// children and share its state. GUI thread only.
class Tfm_main final : public QWidget {
    Q_OBJECT
public:
    explicit Tfm_main(MainServices services, QWidget* parent = nullptr);
    ~Tfm_main() override;

    MainState& state() { return m_state; }
    OutputFormatPanel& formatPanel() { return *m_formatPanel; }

    // Runs an event handler's body; an error it raises goes to the error policy.
    void guard(const std::function<void()>& body);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormCloseQuery();
    void ApplicationEvents1Exception();

    MainServices m_services;
    MainState m_state;
    OutputFormatPanel* m_formatPanel = nullptr;
    bool m_firstShowDone = false;
    bool m_restarting = false;
};

} // namespace kdo
