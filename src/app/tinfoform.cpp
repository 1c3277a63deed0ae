/*
 * Fills a fixed-size dialog with a read-only text of five headed sections, laid out so that every
 * continuation line starts under the text that follows its section's heading. The constructor sets
 * the title picture, the button icon and the font. writeText then builds the text, measures each
 * heading line through textStart and sets the left margin of the lines after it. Every window
 * activation makes the text read-only again and gives the button the focus.
 */
#include "tinfoform.h"

#include "app/pictures.h"
#include "display/look.h"
#include "ui_tinfoform.h"

#include <QAbstractTextDocumentLayout>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {

// Each section's first line begins with its heading; the lines after it continue its text.
const QList<QStringList> Sections = {
    {
        QStringLiteral(" Overview:  MahJong is an ancient Chinese game that is traditionally "
                       "played by"),
        QStringLiteral("four players who have to observe hundreds of sophisticated rules."),
        QStringLiteral("What we offer here, is the solitaire tile-removal version of MahJong,"),
        QStringLiteral("which is also played online abroad, for instance at the tables of the"),
        QStringLiteral("Cloudharbour Tile Club at https://www.example.org/cloudharbour"),
    },
    {
        QStringLiteral("The rules:  As you know, spiritual beings prefer to follow the original "
                       "roar that "),
        QStringLiteral("has started this Universe and so, in Jadeleaf, there is only one"),
        QStringLiteral("rule left - see, if you can win. At least , try to reach a high "
                       "percentage."),
    },
    {
        QStringLiteral("Actual play: The aim is to remove the tiles from the deck by selecting "
                       "free pairs"),
        QStringLiteral("of tiles that either show the same face or belong to the same suit, as"),
        QStringLiteral("in the case of Seasons and Flowers. In Jadeleaf, you can also"),
        QStringLiteral("select Automatic Play to see how the tile removal works. Besides of"),
        QStringLiteral("that, the entire set of tiles is observable by means of an Info button."),
        QStringLiteral("In some versions, a Support button has been added for more comfort."),
    },
    {
        QStringLiteral("Free tiles:   A tile is considered to be free when there is no tile on "
                       "top of it and at"),
        QStringLiteral("least one of the long sides of the tile is free. That means it can have"),
        QStringLiteral("neighbors on one side, but not on two, to be selectable. A special rou-"),
        QStringLiteral("tine always checks the deck for valid moves.  The game ends when "),
        QStringLiteral("either the deck has been cleared or all remaining tiles are blocked. "),
    },
    {
        QStringLiteral("Feedback:   Your ideas and studies are welcome in the Participation "
                       "Corner"),
        QStringLiteral("on our Studio main page: https://www.example.org/orvanel-studio/corner"),
    },
};

// Where the text after a first line's heading begins: past the colon and the blanks after it,
// as the laid-out line places it.
qreal textStart(const QTextBlock &block)
{
    const QString text = block.text();
    // With no colon, indexOf gives -1 and the text starts at 0. For example, in " Feedback:
    // Your" the colon is at 9, so start begins at 10 and moves past three blanks to 13.
    qsizetype start = text.indexOf(QLatin1Char(':')) + 1;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    block.document()->documentLayout()->blockBoundingRect(block); // lays the block out
    return block.layout()->lineAt(0).cursorToX(int(start));
}

} // namespace

TInfoForm::TInfoForm(QWidget *parent) : QDialog(parent), ui(new Ui::TInfoForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->Image1->setPixmap(jadeleaf::pictures::quickInfoTitle());
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // The font is set before writeText so that the measured offsets match the font that draws the
    // text.
    ui->Memo1->setFont(jadeleaf::pixelFont(QStringLiteral("Arial"), 12));
    writeText();
    // FormCreate and FormActivate both set read-only, and FormActivate does so again on each
    // activation.
    FormCreate();
}

TInfoForm::~TInfoForm()
{
    delete ui;
}

QTextEdit *TInfoForm::memo1() const
{
    return ui->Memo1;
}

QPushButton *TInfoForm::bitBtn1() const
{
    return ui->BitBtn1;
}

void TInfoForm::FormCreate()
{
    ui->Memo1->setReadOnly(true);
}

void TInfoForm::FormActivate()
{
    ui->Memo1->setReadOnly(true);
    ui->BitBtn1->setFocus();
}

bool TInfoForm::event(QEvent *event)
{
    // The base handles the event first, so the focus set by FormActivate comes after Qt's own
    // activation handling.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

// Blanks in a proportional font cannot line text up, so each continuation line keeps its exact
// text and gets a left margin that puts its first letter under the first line's text.
void TInfoForm::writeText()
{
    QTextEdit *memo = ui->Memo1;
    ensurePolished(); // the font that measures is the font that draws
    QStringList lines;
    // One empty line goes between sections, so the blocks run heading line, continuation lines,
    // blank, and so on. The walk below relies on this order and on no string holding a newline.
    for (const QStringList &section : Sections) {
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append(section);
    }
    memo->setPlainText(lines.join(QLatin1Char('\n')));

    QTextBlock block = memo->document()->begin();
    // After the last section the block steps past the end to an invalid block, which is never
    // read.
    for (const QStringList &section : Sections) {
        // The offset is measured on the section's heading block. For example, an offset of 70
        // pixels becomes the left margin of every later line in that section.
        const qreal indent = textStart(block);
        block = block.next();
        for (qsizetype line = 1; line < section.size(); ++line, block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            format.setLeftMargin(indent);
            QTextCursor(block).setBlockFormat(format);
        }
        block = block.next(); // the empty line between sections
    }
}
