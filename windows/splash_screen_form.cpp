// The splash window; see splash_screen_form.h.
#include "windows/splash_screen_form.h"

#include "core/dialog_placement.h"
#include "core/program_identity.h"
#include "core/program_windows.h"
#include "windows/visuals_screen_logic.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace morvex {

namespace {

// One size serves both the picture and the fixed window, so the picture fills the window with no
// scaling. The name band spans y 22 to 57, the version band 56 to 73 and the label 80 to 99, which
// all fit in the 114-pixel height.
constexpr int kWidth = 300;
constexpr int kHeight = 114;

// The program's picture: the dark plate and green lettering of the built-in skin.
QPixmap SplashPicture()
{
    // A new QPixmap starts with undefined pixels. The gradient fill below covers the whole
    // rectangle, so every pixel is set before the picture is returned.
    QPixmap picture(kWidth, kHeight);
    QPainter painter(&picture);
    QLinearGradient plate(0, 0, 0, kHeight);
    plate.setColorAt(0.0, QColor(0x3A, 0x3A, 0x3A));
    plate.setColorAt(1.0, QColor(0x1C, 0x1C, 0x1C));
    painter.fillRect(picture.rect(), plate);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    // With a one-pixel pen, drawing the full 300 by 114 rectangle would put the right and bottom
    // edges at x 300 and y 114, outside the pixmap. Shrinking the rectangle by one puts them on
    // column 299 and row 113.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0x36, 0xE0, 0x5A));
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 22, kWidth, 36), Qt::AlignCenter, QString::fromLatin1(ProgramProductName));
    font.setPixelSize(13);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 56, kWidth, 18), Qt::AlignCenter, QStringLiteral("v") + QLatin1String(ProgramVersion));
    return picture;
}

} // namespace

TSplashScreenForm::TSplashScreenForm(QWidget* parent) : QWidget(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SplashScreenForm"));
    setFixedSize(kWidth, kHeight);
    Image1 = new QLabel(this);
    Image1->setGeometry(rect());
    Image1->setPixmap(SplashPicture());
    Label1 = new QLabel(this);
    Label1->setGeometry(0, 80, kWidth, 20);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: #9fb642;"));
    // Centring comes after setFixedSize, so the size being centred is the final one.
    CentreOnDesktop(*this, DesktopArea::PrimaryScreen);
}

void TSplashScreenForm::FormShow()
{
    // The label text is fetched again on every show, not kept from construction.
    Label1->setText(SplashScreenLabelText());
}

void TSplashScreenForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

} // namespace morvex
