#pragma once

#include "core/formatsetup.h"
#include "platform/handlerguard.h"
#include "settings/outputformattarget.h"

#include <QObject>
#include <QPoint>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace kdo {

struct FrameSizeKeys;
struct SettingsRecord;

// The output format panel: the format field ed_format, the format list cb_format, the size radios
// rb_original and rb_custom and the size fields ed_width and ed_height, placed on the host window.
// Every change of the list's selection sets the size controls for the selected format; the size a
// format keeps in its own section is stored when the user leaves that format and at exit.
// GUI thread only.
class OutputFormatPanel final : public QObject, public OutputFormatTarget, public FormatChoice {
    Q_OBJECT
public:
    // The controls are created on `host` at their design bounds; `record` must outlive the panel.
    // `guard` runs the steps of the list's click handler, which read and write the settings file.
    OutputFormatPanel(QWidget* host, SettingsRecord& record, HandlerGuard guard);

    // OutputFormatTarget.
    void selectOutputFormat(int index) override;
    int selectedOutputFormat() const override;
    void checkSizeRadio(bool original) override;
    void applyOutputFormat() override;

    // FormatChoice: the texts of ed_width and ed_height.
    QString widthText() const override;
    QString heightText() const override;

    // The format list: a press on ed_format toggles it; presses elsewhere (job list, skin) hide it;
    // the skin's "format" element shows it.
    void toggleFormatList();
    void showFormatList();
    void hideFormatList();

    // Moves the controls to where the first show puts them and hides the list.
    void placeAtFirstShow();
    // How far the format field has moved from its first-show place with the window's size; the
    // format list opens that much further.
    void setFormatListShift(QPoint shift) { m_formatListShift = shift; }
    // The texts of ed_width and ed_height, in decimal.
    void setFrameSizeTexts(int width, int height) override;
    // Start-up: the size of the last conversion fills the size fields unless the chosen format
    // showed the size stored in its own section, which then stays, so an exit stores it unchanged.
    void showLastUsedFrameSize(int width, int height);
    // Writes the selected format's size section (Boriginal, width, height) when it has one and
    // both size fields hold integers; otherwise writes nothing. Raises IniWriteError.
    void storeFrameSize();

    QLineEdit* ed_format() const { return m_edFormat; }
    QListWidget* cb_format() const { return m_cbFormat; }
    QRadioButton* rb_original() const { return m_rbOriginal; }
    QRadioButton* rb_custom() const { return m_rbCustom; }
    QLineEdit* ed_width() const { return m_edWidth; }
    QLineEdit* ed_height() const { return m_edHeight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls(QWidget* host);
    void connectControls();
    void cb_formatClick(int index);
    void followSelection(int format);
    void showOutputFormat(int format);
    void rb_originalClick();
    void rb_customClick();
    bool filterDigits(QLineEdit* field, QEvent* event);

    void applyStoredFrameSize(const FrameSizeKeys& section);
    void setSizeMode(bool original);
    void lockFrameSize();
    void showMp4FrameSize();
    void storeFrameSize(int format);

    SettingsRecord& m_record;
    HandlerGuard m_guard;
    QLineEdit* m_edFormat = nullptr;
    QListWidget* m_cbFormat = nullptr;
    QRadioButton* m_rbOriginal = nullptr;
    QRadioButton* m_rbCustom = nullptr;
    QButtonGroup* m_sizeRadios = nullptr;
    QLineEdit* m_edWidth = nullptr;
    QLineEdit* m_edHeight = nullptr;
    QPoint m_formatListShift;
    int m_shownFormat = -1;         // the format whose size controls are shown, for the store on a switch
    bool m_sizeFromSection = false; // the size fields show the shown format's stored size
};

} // namespace kdo
