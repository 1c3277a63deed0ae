/*
 * A four-page preferences dialog that edits the Settings reached through m_link. Check boxes
 * change their values in memory as they toggle, while the fields and sliders are read and stored
 * when Button1 is pressed. Each press writes the current page and starts single-shot Timer1, whose
 * timeout may turn to the next page after NextInterval milliseconds. Focus events on the three
 * fields and the application's focus changes reload fields and status text. m_keepText and
 * m_skipActivation stop these reloads when the dialog moves the focus itself or returns from its
 * own message box. Activation, page changes and the focus handlers do nothing until m_link holds
 * the settings.
 */
#include "tprefdlg1.h"

#include "app/messagebox.h"
#include "app/settings.h"
#include "ui_tprefdlg1.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QProxyStyle>
#include <QTabBar>
#include <QTimer>

namespace {

// Tabs with a narrower margin around their captions, so that all four pages fit the width.
class CompactTabStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // 12 replaces the style's own horizontal tab padding; every other metric comes from the
        // wrapped style.
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// These are the indexes of the tab pages in PageControl1, in order. PageCount lets Timer1Timer
// wrap from the last page back to the first.
enum Page { DisplayPage, PathPage, SizePage, DelayPage, PageCount };

// The file exists and can be read. Only plain files: opening a pipe would wait for a writer.
bool opensForReading(const QString &path)
{
    // Empty paths and folders fail here before any open is tried.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    // The file closes when it goes out of scope; only whether it opened matters.
    return file.open(QIODevice::ReadOnly);
}

void setFieldColour(QLineEdit *field, Qt::GlobalColor colour)
{
    // Base is the field's background: yellow marks a refused or over-limit value, white a fitting
    // one.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

// Leading blanks, an optional sign, then the digits up to the first other character; no
// digits read as 0. Long digit strings stop growing once they pass any limit.
qint64 leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        number = std::min<qint64>(number * 10 + (text[i].unicode() - u'0'), 1LL << 40);
    return negative ? -number : number;
}

} // namespace

TPrefDlg1::TPrefDlg1(QWidget *parent)
    : QDialog(parent), ui(new Ui::TPrefDlg1), m_status(new QLabel), Timer1(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size()); // a fixed border: no resizing, no maximising
    // A child of the dialog, made after the tab bar, so that it outlives the tab bar.
    auto *tabStyle = new CompactTabStyle(QApplication::style()->name());
    tabStyle->setParent(this);
    ui->PageControl1->tabBar()->setStyle(tabStyle);

    // One simple panel whose text stays until the dialog changes it.
    m_status->setObjectName(QStringLiteral("StatusPanel"));
    QFont font(QStringLiteral("Arial"));
    font.setBold(false);
    m_status->setFont(font);
    // Stretch 1 lets the panel take the status bar's free width.
    ui->StatusBar1->addWidget(m_status, 1);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot: each Button1 press arms it once with the current NextInterval.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TPrefDlg1::Timer1Timer);

    // Page changes refresh the status text and the page's fields through OnPageChange.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TPrefDlg1::OnPageChange);
    // Toggled, not clicked: a box set by the program runs its handler too, but only when its
    // state really changes.
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TPrefDlg1::CheckBox1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TPrefDlg1::CheckBox2Click);
    connect(ui->CheckBox3, &QCheckBox::toggled, this, &TPrefDlg1::CheckBox3Click);
    connect(ui->CheckBox4, &QCheckBox::toggled, this, &TPrefDlg1::CheckBox4Click);
    connect(ui->CheckBox5, &QCheckBox::toggled, this, &TPrefDlg1::CheckBox5Click);
    connect(ui->Button1, &QPushButton::clicked, this, &TPrefDlg1::OnBtn1Click);
    // The dialog filters the focus events of the three fields; see eventFilter.
    for (QLineEdit *field : {ui->Edit1, ui->Edit2, ui->Edit3})
        field->installEventFilter(this);
    // The application-wide focus signal is what detects the focus entering the size page from
    // elsewhere; see focusMoved.
    connect(qApp, &QApplication::focusChanged, this, &TPrefDlg1::focusMoved);
}

TPrefDlg1::~TPrefDlg1()
{
    // The bases take the children down after this body: the focus and the pages still move
    // then, and none of it may reach handlers of a dialog that is already half gone.
    qApp->disconnect(this);
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    for (QLineEdit *field : {ui->Edit1, ui->Edit2, ui->Edit3})
        field->removeEventFilter(this);
    delete ui;
}

Settings &TPrefDlg1::settings() const
{
    // m_link.settings is null until the dialog is linked; the handlers that can run earlier check
    // it before they call here.
    Q_ASSERT(m_link.settings);
    return *m_link.settings;
}

bool TPrefDlg1::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Coming back from one of the dialog's own message boxes is no return of the player.
        if (m_skipActivation)
            m_skipActivation = false;
        else if (m_link.settings)
            OnPrefAct();
        break;
    case QEvent::WindowDeactivate:
        // showBox raises m_boxOpen, so the deactivation caused by its message box marks the next
        // activation to be skipped.
        if (m_boxOpen)
            m_skipActivation = true;
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

bool TPrefDlg1::eventFilter(QObject *watched, QEvent *event)
{
    const bool focusIn = event->type() == QEvent::FocusIn;
    // Only focus events are handled, and only once the settings are linked; every event still
    // reaches the base filter.
    if (m_link.settings && (focusIn || event->type() == QEvent::FocusOut)) {
        // Switching windows and opening menus leave the field's focus where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Edit1 reacts both to entering and to leaving, while Edit2 and Edit3 react only to
            // entering. They skip even that while m_keepText names them, because readSize is
            // returning the focus and reloading would overwrite the refused text with the stored
            // value.
            if (watched == ui->Edit1)
                focusIn ? Edit1Enter() : Edit1Exit();
            else if (focusIn && watched == ui->Edit2 && m_keepText != ui->Edit2)
                Edit2Enter();
            else if (focusIn && watched == ui->Edit3 && m_keepText != ui->Edit3)
                Edit3Enter();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPrefDlg1::focusMoved(QWidget *old, QWidget *now)
{
    const auto onSizePage = [this](QWidget *widget) {
        // isAncestorOf holds for any widget inside the size page, at any depth.
        return widget && ui->TabSheet3->isAncestorOf(widget);
    };
    // Only a move from outside into the size page reloads it. Moving between its two fields does
    // not, and neither does readSize's own refocus.
    if (m_link.settings && onSizePage(now) && !onSizePage(old) && !m_keepText)
        TabSheet3Enter();
}

void TPrefDlg1::setStatus(const QString &text)
{
    m_status->setText(text);
}

QString TPrefDlg1::statusText() const
{
    return m_status->text();
}

void TPrefDlg1::showBox(const QString &title, const QString &text, QMessageBox::Icon icon)
{
    // m_boxOpen is true only while the modal box runs; event() reads it to ignore the reactivation
    // that follows.
    m_boxOpen = true;
    jadeleaf::showMessage(this, {title, text, icon, QMessageBox::Ok});
    m_boxOpen = false;
}

void TPrefDlg1::OnPrefAct()
{
    // Every return to the dialog starts on the display page.
    ui->PageControl1->setCurrentIndex(DisplayPage);
    const SettingsValues &v = settings().values;
    // Each box runs its handler when its state changes, so the order is the order of effects.
    ui->CheckBox1->setChecked(v.TimeDisplay);
    ui->CheckBox3->setChecked(v.InfoDisplay);
    ui->CheckBox2->setChecked(v.ShowPicture);
    ui->CheckBox4->setChecked(v.Assistance);
    // Box 5 stands for DLL_Selector 2; any other stored value shows it cleared.
    ui->CheckBox5->setChecked(v.DLL_Selector == 2);
    setStatus(QStringLiteral(" Current setting of display options."));
}

void TPrefDlg1::OnPageChange(int page)
{
    // Before the dialog is linked, a page change only switches the page.
    if (!m_link.settings)
        return;
    switch (page) {
    case DisplayPage:
        setStatus(QStringLiteral(" Current setting of display options."));
        break;
    case PathPage: {
        setStatus(QStringLiteral(" Defines location of side-window Bitmap"));
        // The limit is asked from m_link each time, so the label shows the current value whenever
        // the page opens.
        const QSize limit = m_link.sideWindowLimit();
        ui->Label4->setText(QStringLiteral(" Picture Width = %1, Height = %2 pixels      ")
                                .arg(limit.width())
                                .arg(limit.height()));
        ui->Edit1->setText(settings().values.SWBmpPath);
        break;
    }
    case SizePage:
        TabSheet3Enter();
        break;
    case DelayPage:
        TabSheet4Enter();
        break;
    default:
        break;
    }
}

void TPrefDlg1::Timer1Timer()
{
    // For example, on DelayPage, index 3, the next page is (3 + 1) % 4 = 0, the display page.
    if (AdvancePage)
        ui->PageControl1->setCurrentIndex((ui->PageControl1->currentIndex() + 1) % PageCount);
    // The wait returns to the shortest value until a writer sets another for the next press.
    NextInterval = 500;
    Timer1->stop();
}

void TPrefDlg1::CheckBox1Click(bool checked)
{
    settings().values.TimeDisplay = checked;
    // optionsChanged tells m_link at once; storing the option waits for Button1 on the display
    // page.
    m_link.optionsChanged();
}

void TPrefDlg1::CheckBox3Click(bool checked)
{
    settings().values.InfoDisplay = checked;
    m_link.optionsChanged();
}

void TPrefDlg1::CheckBox4Click(bool checked)
{
    settings().values.Assistance = checked;
    m_link.optionsChanged();
}

void TPrefDlg1::CheckBox5Click(bool checked)
{
    // The box maps to 2 when checked and 1 when cleared. LibraryChanged records only a real
    // change, and WriteDisplayOptions reports it once and resets it.
    int &selector = settings().values.DLL_Selector;
    if (checked && selector != 2) {
        selector = 2;
        LibraryChanged = true;
    } else if (!checked && selector != 1) {
        selector = 1;
        LibraryChanged = true;
    }
}

void TPrefDlg1::CheckBox2Click(bool checked)
{
    settings().values.ShowPicture = checked;
    if (!checked)
        return;
    // The box stays checked only when the stored path opens; otherwise pictureFailed clears it
    // again.
    if (!opensForReading(settings().values.SWBmpPath)) {
        pictureFailed(
            QStringLiteral("Selection needs correct bitmap path name. See Bitmap Path Info page."),
            QStringLiteral(" Selection reset because of bitmap load error."));
        return;
    }
    m_link.setPictureFileOk(true);
}

// The picture option goes off and its box is cleared.
void TPrefDlg1::pictureFailed(const QString &text, const QString &status)
{
    showBox(QStringLiteral(" Bitmap Load Error"), text, QMessageBox::Critical);
    setStatus(status);
    m_link.setPictureFileOk(false);
    settings().values.ShowPicture = false;
    // Clearing the box emits toggled(false), which runs CheckBox2Click again; that call only sets
    // ShowPicture false and returns.
    ui->CheckBox2->setChecked(false);
}

void TPrefDlg1::Edit1Enter()
{
    setStatus(QStringLiteral(" Edit or confirm side-window Bitmap location."));
    // setText also clears the modified flag, so Edit1Exit only stores what was typed after
    // entering.
    ui->Edit1->setText(settings().values.SWBmpPath);
}

void TPrefDlg1::Edit1Exit()
{
    // Leaving the field sets the wait and the page turn for the Button1 press that follows: 1600
    // ms with no change, 2000 ms after a change.
    NextInterval = 1600;
    AdvancePage = true;
    if (!ui->Edit1->isModified()) {
        setStatus(QStringLiteral(" No modification recorded."));
        return;
    }
    ui->Edit1->setModified(false);
    NextInterval = 2000;
    const QString path = ui->Edit1->text();
    if (!opensForReading(path)) {
        pictureFailed(QStringLiteral("Unable to load Bitmap from that path."),
                      QStringLiteral("Bitmap path name invalid. Selection checkbox cleared."));
        return;
    }
    m_link.setPictureFileOk(true);
    // The path is stored only after it opened; a failing path leaves the stored one as it was.
    settings().values.SWBmpPath = path;
    settings().writePicturePath();
    setStatus(QStringLiteral(" Modified path name stored in Registry"));
}

void TPrefDlg1::Edit2Enter()
{
    setStatus(QStringLiteral(" Edit or confirm side-window size."));
    // Like Edit1Enter, entering shows the stored value and drops the field's old text.
    ui->Edit2->setText(QString::number(settings().values.SideWindowWidthSetting));
}

void TPrefDlg1::Edit3Enter()
{
    setStatus(QStringLiteral(" Edit or confirm side-window height."));
    ui->Edit3->setText(QString::number(settings().values.SideWindowHeightSetting));
}

void TPrefDlg1::TabSheet3Enter()
{
    setStatus(QStringLiteral(" Current adjustment and limits shown."));
    const QSize limit = m_link.sideWindowLimit();
    const SettingsValues &v = settings().values;
    ui->Label6->setText(QStringLiteral("Limit = %1").arg(limit.width()));
    ui->Label7->setText(QStringLiteral("Limit = %1").arg(limit.height()));
    // Yellow marks a stored size above the current limit; for example, a width of 500 against a
    // limit of 400 shows yellow.
    setFieldColour(ui->Edit2, v.SideWindowWidthSetting > limit.width() ? Qt::yellow : Qt::white);
    setFieldColour(ui->Edit3, v.SideWindowHeightSetting > limit.height() ? Qt::yellow : Qt::white);
    ui->Edit2->setText(QString::number(v.SideWindowWidthSetting));
    ui->Edit3->setText(QString::number(v.SideWindowHeightSetting));
    // Entering the size page never turns it by itself; WriteSideWindowSize decides after a press.
    AdvancePage = false;
}

void TPrefDlg1::TabSheet4Enter()
{
    setStatus(QStringLiteral(" Adjust sliders as necessary."));
    // The sliders keep their positions within 1 to 10 whatever the store holds.
    ui->TrackBar1->setValue(settings().values.Delay1Slider);
    ui->TrackBar2->setValue(settings().values.Delay2Slider);
    AdvancePage = false;
}

void TPrefDlg1::OnBtn1Click()
{
    // The path page writes nothing here, because its path is stored when Edit1 loses the focus.
    switch (ui->PageControl1->currentIndex()) {
    case DisplayPage:
        WriteDisplayOptions();
        AdvancePage = true;
        break;
    case PathPage:
        AdvancePage = true;
        break;
    case SizePage:
        WriteSideWindowSize();
        break;
    case DelayPage:
        WriteTimeDelays();
        AdvancePage = true;
        break;
    default:
        break;
    }
    // NextInterval and AdvancePage, as the page's writer left them, decide when and whether
    // Timer1Timer turns the page.
    Timer1->start(NextInterval);
}

void TPrefDlg1::WriteDisplayOptions()
{
    settings().writeDisplayOptions();
    if (LibraryChanged)
        showBox(
            QStringLiteral(" DLL Selection"),
            QStringLiteral("Selected DLL will be loaded at the next start of this application."),
            QMessageBox::Information);
    // It is reset whether or not the box appeared, so each change is reported once.
    LibraryChanged = false;
    m_link.prefsChanged();
    NextInterval = 2000;
    setStatus(QStringLiteral(" Display Options recorded in Registry."));
}

bool TPrefDlg1::readSize(QLineEdit *field, int limit, int &stored)
{
    NextInterval = 2000;
    // The modified flag is cleared whether or not the number is taken.
    field->setModified(false);
    const qint64 number = leadingNumber(field->text());
    // The range runs from 0 to limit inclusive. With a limit of 400, "400" and "  0" are taken and
    // "-5" and "401" are refused, while "12px" reads as 12.
    if (number < 0 || number > limit) {
        setFieldColour(field, Qt::yellow);
        setStatus(QStringLiteral(" Valid Range is from 0 to Limit."));
        AdvancePage = false;
        // Back into the field with the refused text selected, ready to be typed over.
        m_keepText = field;
        field->setFocus(Qt::OtherFocusReason);
        m_keepText = nullptr;
        field->selectAll();
        return false;
    }
    setFieldColour(field, Qt::white);
    // The cast is exact, because the number is at most limit, an int.
    stored = int(number);
    return true;
}

void TPrefDlg1::WriteSideWindowSize()
{
    NextInterval = 1000;
    AdvancePage = true;
    // Only edited fields are read, and each is checked and stored on its own, so a refused width
    // does not stop a valid height. If both are refused, the focus ends in Edit3.
    const bool widthEdited = ui->Edit2->isModified();
    const bool heightEdited = ui->Edit3->isModified();
    if (!widthEdited && !heightEdited) {
        setStatus(QStringLiteral(" Values left unchanged"));
        return;
    }
    const QSize limit = m_link.sideWindowLimit();
    SettingsValues &v = settings().values;
    if (widthEdited && readSize(ui->Edit2, limit.width(), v.SideWindowWidthSetting)) {
        settings().writeSideWindowWidth();
        m_link.prefsChanged();
        setStatus(QStringLiteral(" Modified Width stored in Registry."));
    }
    if (heightEdited && readSize(ui->Edit3, limit.height(), v.SideWindowHeightSetting)) {
        settings().writeSideWindowHeight();
        m_link.prefsChanged();
        setStatus(QStringLiteral(" Modified Height stored in Registry"));
    }
}

void TPrefDlg1::WriteTimeDelays()
{
    NextInterval = 1000;
    SettingsValues &v = settings().values;
    const int tileLoad = ui->TrackBar1->value();
    const int autoPlay = ui->TrackBar2->value();
    // For example, when only the first slider moved from 3 to 5, only Delay1Slider is derived and
    // stored, and the press waits 2000 ms.
    if (tileLoad == v.Delay1Slider && autoPlay == v.Delay2Slider) {
        setStatus(QStringLiteral(" Values left unchanged"));
        return;
    }
    if (tileLoad != v.Delay1Slider) {
        v.Delay1Slider = tileLoad;
        // derivePauses runs after each slider value changes, so the pauses follow the new
        // position.
        settings().derivePauses();
        settings().writeDelay1Slider();
        NextInterval = 2000;
        setStatus(QStringLiteral(" New delay value recorded in Registry"));
    }
    if (autoPlay != v.Delay2Slider) {
        v.Delay2Slider = autoPlay;
        settings().derivePauses();
        settings().writeDelay2Slider();
        // Only the second slider tells m_link about the change.
        m_link.optionsChanged();
        NextInterval = 2000;
        setStatus(QStringLiteral(" New delay value recorded in Registry"));
    }
}

// The accessors below hand out the designer's widgets and Timer1; all of them stay owned by the
// dialog.
QTabWidget *TPrefDlg1::pageControl1() const
{
    return ui->PageControl1;
}

QCheckBox *TPrefDlg1::checkBox1() const
{
    return ui->CheckBox1;
}

QCheckBox *TPrefDlg1::checkBox2() const
{
    return ui->CheckBox2;
}

QCheckBox *TPrefDlg1::checkBox3() const
{
    return ui->CheckBox3;
}

QCheckBox *TPrefDlg1::checkBox4() const
{
    return ui->CheckBox4;
}

QCheckBox *TPrefDlg1::checkBox5() const
{
    return ui->CheckBox5;
}

QLineEdit *TPrefDlg1::edit1() const
{
    return ui->Edit1;
}

QLineEdit *TPrefDlg1::edit2() const
{
    return ui->Edit2;
}

QLineEdit *TPrefDlg1::edit3() const
{
    return ui->Edit3;
}

QLabel *TPrefDlg1::label4() const
{
    return ui->Label4;
}

QLabel *TPrefDlg1::label6() const
{
    return ui->Label6;
}

QLabel *TPrefDlg1::label7() const
{
    return ui->Label7;
}

QSlider *TPrefDlg1::trackBar1() const
{
    return ui->TrackBar1;
}

QSlider *TPrefDlg1::trackBar2() const
{
    return ui->TrackBar2;
}

QPushButton *TPrefDlg1::button1() const
{
    return ui->Button1;
}

QStatusBar *TPrefDlg1::statusBar1() const
{
    return ui->StatusBar1;
}

QTimer *TPrefDlg1::timer1() const
{
    return Timer1;
}
