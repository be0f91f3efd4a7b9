#pragma once

#include <QDialog>

class QPushButton;

namespace kdo {

class Dialogs;

// The about box fm_about: the program's name, the maker's web site and contact page (opened
// through the dialogs service) and "Close". Each show places it beside the main window. GUI
// thread only.
class Tfm_about final : public QDialog {
    Q_OBJECT
public:
    Tfm_about(Dialogs& dialogs, QWidget* mainWindow);

    // "Visit our web": opens the maker's home page.
    void lbl_webClick();
    // "Contact us ": opens the maker's contact page.
    void btn_contactClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The space kept between a text and the window's right edge.
    static constexpr int kMargin = 14;

    void buildHeading();
    void buildLinks();
    QPushButton* newButton(const QString& text, const char* name, int left);

    Dialogs& m_dialogs;
    QWidget* m_mainWindow;
};

} // namespace kdo
