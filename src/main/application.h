#pragma once

#include <QApplication>

#include <functional>

namespace kdo {

// The application object. Its event delivery is the last net for errors: one that escapes an event
// handler goes to the error handler instead of ending the process, and the loop goes on. Handlers
// run their bodies through the main window's guard first; this only catches what slips past.
// GUI thread only.
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Receives each escaped error; without one, errors are dropped.
    void setErrorHandler(std::function<void()> handler) { m_errorHandler = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void onEscapedError();

    std::function<void()> m_errorHandler;
};

} // namespace kdo
