/*
 * Builds the fixed-size about box at absolute positions: the painted icon and the program's name
 * at the top, a link label and a separator, then the contact and Close buttons. The link label and
 * the contact button pass fixed page addresses to the dialogs service. Each show made by the
 * program moves the box to a fixed offset from the main window's frame corner.
 */
#include "dialogs/tfm_about.h"

#include "dialogs/appicon.h"
#include "core/makerpages.h"
#include "dialogs/placement.h"
#include "dialogs/weblabel.h"
#include "platform/dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace kdo {

Tfm_about::Tfm_about(Dialogs& dialogs, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("fm_about"));
    setWindowTitle(tr("About"));
    setFixedSize(293, 208);
    buildHeading();
    buildLinks();
}

void Tfm_about::buildHeading()
{
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(26, 20, 36, 36);
    // Painted at this window's device pixel ratio so the icon stays sharp on scaled screens.
    image->setPixmap(paintAppIcon(36, devicePixelRatioF()));

    auto* name = new QLabel(QStringLiteral("Kiv Dezud Oriduzaze"), this);
    name->setObjectName(QStringLiteral("Label1"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->move(84, 29);
    name->adjustSize();
}

void Tfm_about::buildLinks()
{
    auto* web = new WebLabel(tr("Visit our web"), this);
    web->setObjectName(QStringLiteral("lbl_web"));
    web->adjustSize();
    // A longer text than the English one moves left so that it ends inside the window.
    web->move(std::min(187, width() - kMargin - web->width()), 125);
    connect(web, &WebLabel::clicked, this, &Tfm_about::lbl_webClick);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(14, 150, 270, 2);

    auto* contact = newButton(tr("Contact us "), "btn_contact", 41);
    connect(contact, &QPushButton::clicked, this, &Tfm_about::btn_contactClick);
    auto* close = newButton(tr("Close"), "btn_close", 180);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// A button 75 pixels wide at `left`, or wider about the same centre when its text needs it.
QPushButton* Tfm_about::newButton(const QString& text, const char* name, int left)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // The text's width plus 16 pixels of padding, never under 75.
    const int width = std::max(75, button->fontMetrics().horizontalAdvance(text) + 16);
    // Centres the button on the 75-pixel slot at `left`: a 95-wide button at left 41 starts at 41
    // + 37 - 47 = 31.
    button->setGeometry(left + 75 / 2 - width / 2, 165, width, 25);
    // Not auto-default, so focusing a button does not make Enter press it.
    button->setAutoDefault(false);
    return button;
}

void Tfm_about::lbl_webClick()
{
    m_dialogs.openUrl(QString::fromLatin1(kMakerHomePage));
}

void Tfm_about::btn_contactClick()
{
    m_dialogs.openUrl(QString::fromLatin1(kMakerContactPage));
}

void Tfm_about::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimized; only a show
    // by the program moves the box.
    if (!event->spontaneous() && m_mainWindow)
        move(besideMainWindow(*m_mainWindow, 160, 100));
}

} // namespace kdo
