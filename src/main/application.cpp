#include "main/application.h"

#include <exception>

namespace kdo {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        onEscapedError();
    }
    return false;
}

// The handler asks the user; an error inside it has nowhere left to go and is dropped.
void Application::onEscapedError()
{
    if (!m_errorHandler)
        return;
    try {
        m_errorHandler();
    } catch (...) {
    }
}

} // namespace kdo
