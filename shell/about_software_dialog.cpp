/*
 * Fills the about box with a picture, version, model and maker name. The maker's website comes
 * from the settings, and Maker_Link_Html makes the name a link only if Checked_Web_Url accepts the
 * address; otherwise the name appears as plain text.
 */
#include "shell/about_software_dialog.h"
#include "shell/page_teardown.h"

#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "shell/window_mask.h"
#include "ui_about_software_dialog.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPixmap>
#include <QUrl>

namespace {

// A relative path, so it is looked up from the working directory.
const char *const About_Picture_File = "./PIC/About Software.png";
const char *const Program_Version = "3.09.21";
const char *const Model_Text = "KVR-27P ";
const char *const Maker_Name = "Zelvane";

void Add_Glow(QWidget *widget, QObject *owner)
{
    // An effect can serve only one widget, so each call creates its own.
    auto *effect = new QGraphicsDropShadowEffect(owner);
    effect->setColor(QColor(0, 170, 255, 255));
    effect->setBlurRadius(5);
    effect->setOffset(0, 0);
    widget->setGraphicsEffect(effect);
}

} // namespace

ABOUT_SOFTWARE_DIALOG::ABOUT_SOFTWARE_DIALOG(QWidget *parent)
    : QDialog(parent), ui(new Ui::ABOUT_SOFTWARE_DIALOG)
{
    ui->setupUi(this);

    Keep_Rounded_Window_Mask(this, 4);

    Add_Glow(ui->line, this);
    Add_Glow(ui->line_2, this);

    const QImage picture(QString::fromUtf8(About_Picture_File));
    // If the picture cannot be loaded, the label keeps what the form gave it.
    if (!picture.isNull())
        ui->label_2->setPixmap(QPixmap::fromImage(
            picture.scaled(ui->label_2->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));

    ui->label_7->setText(QString::fromLatin1(Program_Version));
    ui->label_5->setText(QString::fromLatin1(Model_Text));

    System_Config settings;
    ui->label_3->setText(Maker_Link_Html(settings.value(Settings_Key::MAKER_WEBSITE()).toString()));
}

ABOUT_SOFTWARE_DIALOG::~ABOUT_SOFTWARE_DIALOG()
{
    Silence_Page_Children(this);
    delete ui;
}

// Text without a scheme, such as a bare host name, parses as a path and fails the host test. QUrl
// lower-cases the scheme, so capitals in it are accepted.
QString ABOUT_SOFTWARE_DIALOG::Checked_Web_Url(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return QString();
    const QString scheme = parsed.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QString();
    return parsed.toString(QUrl::FullyEncoded);
}

QString ABOUT_SOFTWARE_DIALOG::Maker_Link_Html(const QString &url)
{
    const QString name = QString::fromLatin1(
        "<span style=\" font-weight:700; text-decoration: underline; color:#ffffff;\">%1</span>")
                             .arg(QString::fromUtf8(Maker_Name).toHtmlEscaped());
    const QString target = Checked_Web_Url(url);
    if (target.isEmpty()) {
        // An unset address is normal and gives no warning.
        if (!url.trimmed().isEmpty())
            qWarning("Maker_Link_Html: maker website is not an http or https address, shown without a link");
        return QString::fromLatin1("<html><head/><body><p>%1</p></body></html>").arg(name);
    }
    // Both texts go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%20" in the encoded address would be taken for a place marker. Escaping keeps
    // characters such as & valid inside the attribute.
    return QString::fromLatin1("<html><head/><body><p><a href=\"%1\">%2</a></p></body></html>")
        .arg(target.toHtmlEscaped(), name);
}

// Connected by name in setupUi, so it must be renamed along with the button.
void ABOUT_SOFTWARE_DIALOG::on_pushButton_clicked()
{
    close();
}
