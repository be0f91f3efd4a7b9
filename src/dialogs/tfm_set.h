#pragma once

#include "platform/handlerguard.h"
#include "settings/settingkeys.h"
#include "dialogs/tfm_setpages.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kdo {

class DVideoEdit;
class Dialogs;
class OutputFormatTarget;
class Tfm_dir;
enum class CompressorKind;
struct EngineLists;
struct SettingsRecord;

// The settings dialog fm_set: a tree of pages of per-format settings, the output folder and
// "Auto Open". Every show reloads every control from the settings file; OK writes them back and
// re-applies the main window's output format; Default puts default values into the controls;
// Cancel and the close box write nothing. Only a user's pick of a WMV profile and the repair of a
// stored AVI compressor are written at once. GUI thread only.
class Tfm_set final : public QDialog {
    Q_OBJECT
public:
    // Everything is used by reference and must outlive the dialog. `valueLists` are the lists
    // filled from the engines at start-up (its WMV8 list is rebuilt here); `videoEdit` provides the
    // compressors' configuration and the WMV profiles; `fm_dir` is the folder chooser; `formatPanel`
    // gives the main window's selected format and applies it after OK; `guard` runs the handlers, so a
    // refused settings write reaches the application's error policy. GUI thread only.
    Tfm_set(QWidget* mainWindow, SettingsRecord& record, EngineLists& valueLists, DVideoEdit& videoEdit,
            Dialogs& dialogs, Tfm_dir& fm_dir, OutputFormatTarget& formatPanel, HandlerGuard guard);
    ~Tfm_set() override;

    // Shows the dialog modally, centred on the main window; true when it was closed with OK. GUI
    // thread only.
    bool showModal();

    // Brings the page of tree node `node` to the front and shows its title as the caption; an
    // index outside the tree changes nothing. GUI thread only.
    void showSettingsPage(int node);
    // Selects the tree node of output format `outputFormat` (an index of the format table), shows
    // its page and gives the tree the focus; for any other index the selection stays and the
    // selected node's page shows. GUI thread only.
    void selectPageForFormat(int outputFormat);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A list control and the key that stores its entry number.
    struct ListSetting {
        QComboBox* list;
        IntKey key;
    };

    // A check box and the key that stores it.
    struct CheckSetting {
        QCheckBox* check;
        BoolKey key;
    };

    // An encoded video format and its page's controls.
    struct EncodedPage {
        int format;
        const SetPages::EncodedVideoControls* controls;
    };

    void buildWindow();
    void buildTree();
    void buildOutputGroup();
    void buildFilesAtOnce();
    void buildButtons();
    // The space between the buttons OK, Default and Cancel.
    static constexpr int kButtonGap = 12;
    void growForLongerTexts();
    QSize pageGrowthForTexts() const;
    QSize treeShortfall() const;
    void placeFilesAtOnceRow(int wider, int taller);
    QList<QPushButton*> dialogButtons() const;
    static int buttonWidth(const QPushButton* button);
    static int buttonsWidth(const QList<QPushButton*>& buttons);
    static void placeButtons(const QList<QPushButton*>& buttons, int room, int taller);
    void connectControls();
    void bindListSettings();
    void connectEncodedVideoControls();
    std::array<EncodedPage, 3> encodedPages() const;
    static void checkRateControl(const SetPages::EncodedVideoControls& controls, bool quality);

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void avibt_vcClick();
    void tvChange(QTreeWidgetItem* current);
    void wmvcb_formatChange();
    void ed_outputExit();

    void fillEngineFilledLists();
    void loadCompressorChoice(QComboBox* list, const QStringList& entries, const IntKey& number, const TextKey& name,
                              CompressorKind kind, const QString& missingMessage);
    void showMp4Family(bool mpeg4);
    void fillMp4Presets(bool mpeg4);
    void showWmvFamily(bool wmv8);
    void fillWmvProfiles(bool wmv8);
    void selectM4aButton(int entry);
    int selectedM4aButton() const;
    void loadLists(const QList<ListSetting>& settings);
    void writeLists(const QList<ListSetting>& settings);
    void defaultLists(const QList<ListSetting>& settings);
    void writeAviCompressors();

    QWidget* m_mainWindow;
    SettingsRecord& m_record;
    EngineLists& m_lists;
    DVideoEdit& m_videoEdit;
    Dialogs& m_dialogs;
    Tfm_dir& m_fmDir;
    OutputFormatTarget& m_formatPanel;
    HandlerGuard m_guard;

    QTreeWidget* m_tv = nullptr;
    SetPages* m_pages = nullptr;
    QLineEdit* m_edOutput = nullptr;
    QPushButton* m_button4 = nullptr;
    QCheckBox* m_ckAp = nullptr;
    QLabel* m_lbFilesAtOnce = nullptr;
    QComboBox* m_cbFilesAtOnce = nullptr; // "Files converted at once": 1..4, then "as many as cores"
    // Stored by OK before the MP4 family (RealMedia, MPEG-1, MPEG-2) and after the WMV family
    // (WMA, 3GP, FLV, MP3, WAV), in the order they are written.
    QList<ListSetting> m_listsBeforeMp4;
    QList<ListSetting> m_listsAfterWmv;
    // Stored last: the lists of the H.265 MP4, Matroska, WebM, FLAC and Opus pages, then the
    // stereo and HDR check boxes of the pages that have them.
    QList<ListSetting> m_encodedLists;
    QList<CheckSetting> m_checks;
};

} // namespace kdo
