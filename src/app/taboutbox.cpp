/*
 * Runs the about box, whose address line, copy button and single-shot Timer1 together swap the
 * line between the web address (blue, underlined) and a red confirmation. A press on the line, or
 * on Button1, copies the address to the clipboard, writes the confirmation and starts Timer1. The
 * timeout writes the address again, but only while m_confirmationShown says the confirmation is
 * up. On each WindowActivate the box moves to the main window's client origin plus ActivePlace,
 * once an origin has been set.
 */
#include "taboutbox.h"

#include "app/pictures.h"
#include "ui_taboutbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>
#include <QTextCharFormat>
#include <QTimer>

namespace {

constexpr QColor AddressColour{0, 0, 255};
constexpr QColor ConfirmationColour{255, 0, 0};

} // namespace

QString TAboutBox::webAddress()
{
    return QStringLiteral("https://www.example.org/orvanel-studio");
}

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent), ui(new Ui::TAboutBox), Timer1(new QTimer(this))
{
    ui->setupUi(this);
    // Only a title, a system menu and a close button are asked for, so the box gets no minimise or
    // maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->ProgramIcon->setPixmap(jadeleaf::pictures::aboutPicture());
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    writeAddressLine(webAddress(), AddressColour, true);

    // A press anywhere on the address line copies, as the button does.
    QWidget *line = ui->RichEdit1->viewport();
    // The filter goes on the viewport, not on the text edit, because a scroll area delivers mouse
    // presses to its viewport.
    line->installEventFilter(this);
    line->setCursor(Qt::PointingHandCursor);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    connect(ui->Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
    FormCreate();
}

TAboutBox::~TAboutBox()
{
    delete ui;
}

QTextEdit *TAboutBox::richEdit1() const
{
    return ui->RichEdit1;
}

QPushButton *TAboutBox::button1() const
{
    return ui->Button1;
}

QPlainTextEdit *TAboutBox::memo1() const
{
    return ui->Memo1;
}

QPushButton *TAboutBox::bitBtn1() const
{
    return ui->BitBtn1;
}

QTimer *TAboutBox::timer1() const
{
    return Timer1;
}

void TAboutBox::FormCreate()
{
    // Every copy restarts this interval, so the confirmation stays for ConfirmationTime (2000 ms)
    // after the last copy, not the first.
    Timer1->setInterval(ConfirmationTime);
    ui->Memo1->setReadOnly(true);
}

// Every activation, also a return from another program, puts the box back beside the table.
void TAboutBox::FormActivate()
{
    // Until the owner sets an origin, the box stays where it is.
    if (m_clientOrigin)
        move(m_clientOrigin() + ActivePlace);
    ui->BitBtn1->setFocus();
    ui->Memo1->setReadOnly(true);
}

void TAboutBox::Button1Click()
{
    // Set before the timer starts, so that Timer1Timer knows the line still has to be rewritten.
    m_confirmationShown = true;
    QGuiApplication::clipboard()->setText(webAddress());
    writeAddressLine(copiedText(), ConfirmationColour, false);
    // A second copy within the two seconds starts them again.
    Timer1->start();
}

// Also runs when the box was closed meanwhile, so that it opens with the address next time.
void TAboutBox::Timer1Timer()
{
    Timer1->stop();
    if (!m_confirmationShown)
        return;
    m_confirmationShown = false;
    writeAddressLine(webAddress(), AddressColour, true);
}

bool TAboutBox::event(QEvent *event)
{
    // The base class handles the event first, so the box is already active when it is moved and
    // given focus.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->RichEdit1->viewport() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) { // the second press of a quick pair
        Button1Click();
        // Returning true keeps the press from the text edit, so no text cursor or selection
        // appears on the address line.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::writeAddressLine(const QString &text, const QColor &colour, bool underlined)
{
    QTextEdit *line = ui->RichEdit1;
    // The line is cleared and refilled under one character format, so no colour or underline from
    // the previous text remains.
    line->clear();
    line->setAlignment(Qt::AlignCenter);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setForeground(colour);
    format.setFontUnderline(underlined);
    line->setCurrentCharFormat(format);
    line->insertPlainText(text);
}
