#include "ui/CAboutBox.h"

#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/ProductIdentity.h"
#include "ui/CLinkLabel.h"
#include "ui/DialogLayout.h"
#include "ui/DialogTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The macro only marks the text for the translation catalogue, under the context CAboutBox. The
// translation itself happens in ShowAbout, where tr looks it up under the same context.
const char* const kCopyright = QT_TRANSLATE_NOOP("CAboutBox", "Copyright \u00A9 Nimbo Deck. All rights reserved.");
const QString kContactAddress = QStringLiteral("mailto:info@nimbodeck.com");

QLineEdit* MakeTextField(QWidget* parent)
{
    // Read-only and borderless: reads as a label, but the user can still
    // select and copy the version.
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setFrame(false);
    // Focus by click alone keeps the field out of the Tab order, while the mouse can still select
    // in it.
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    // A transparent base lets the group box show through, so the field does not stand out as an
    // input.
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
    return edit;
}

} // namespace

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CAboutBox"));
    m_nameVersion = QStringLiteral("%1 %2").arg(QString::fromUtf8(kProductName), QString::fromUtf8(kVersionString));

    auto* topGroup = new QGroupBox(this);
    auto* icon = new QLabel(topGroup);
    QIcon appIcon = QApplication::windowIcon();
    // An application without a window icon gets the style's information icon, so the label is not
    // left blank.
    if (appIcon.isNull())
        appIcon = style()->standardIcon(QStyle::SP_FileDialogInfoView);
    const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize);
    icon->setPixmap(appIcon.pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignCenter);
    m_nameVersionEdit = MakeTextField(topGroup);
    m_copyrightEdit = MakeTextField(topGroup);
    m_webLink = new CLinkLabel(tr("Visit us on the Web"), topGroup);
    m_contactLink = new CLinkLabel(tr("Contact us"), topGroup);

    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(m_webLink);
    linkRow->addStretch(1);
    linkRow->addWidget(m_contactLink);
    auto* topLayout = new QVBoxLayout(topGroup);
    topLayout->addWidget(icon);
    topLayout->addWidget(m_nameVersionEdit);
    topLayout->addWidget(m_copyrightEdit);
    topLayout->addLayout(linkRow);

    // The theme's colours and a scroll bar when the text does not fit: the
    // description is read at the reader's pace, never cut off.
    m_description = new QTextBrowser(this);
    m_description->setObjectName(QStringLiteral("description"));
    // A click on a link must not make the browser load another page over the description.
    m_description->setOpenLinks(false);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description->setMinimumSize(DluX(*this, 225), DluY(*this, 80));

    m_okButton = new QPushButton(tr("&OK"), this);
    m_okButton->setDefault(true);
    QHBoxLayout* buttonRow = CentredRow({m_okButton});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(topGroup);
    // The stretch of 1 gives the description the extra height when the box is enlarged.
    layout->addWidget(m_description, 1);
    layout->addLayout(buttonRow);

    QWidget::setTabOrder(m_webLink, m_contactLink);
    QWidget::setTabOrder(m_contactLink, m_description);
    QWidget::setTabOrder(m_description, m_okButton);
    // OK has the focus at the start, although it comes last in the Tab order, so the keyboard can
    // close the box at once.
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    setMinimumWidth(DluX(*this, 253));
}

void CAboutBox::OnInitDialog()
{
    m_nameVersionEdit->setText(m_nameVersion);
    // setText leaves the cursor at the end; moving it to 0 shows the beginning of a text wider
    // than its field.
    m_nameVersionEdit->setCursorPosition(0);
    m_copyrightEdit->setText(m_copyright);
    m_copyrightEdit->setCursorPosition(0);

    // The credits are catalogued under "DialogTexts", so this class's own tr would not find them.
    QString description = QCoreApplication::translate("DialogTexts", kCreditsText);
    description.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_description->setPlainText(description);

    setWindowTitle(QString::fromUtf8(kProductName));
    // Comes last so that the size is worked out with the texts in place.
    adjustSize();
}

void CAboutBox::ShowAbout(const AppSettings& settings, QWidget* parent)
{
    CAboutBox box(parent);
    box.m_copyright = tr(kCopyright);
    // The scheme is put in front here, so the setting is expected to hold the host alone.
    box.m_webLink->SetLinkAddress(tr("http://") + QString::fromStdString(settings.m_webSiteHost));
    box.m_contactLink->SetLinkAddress(kContactAddress);
    box.OnInitDialog();
    PromptService::Current().RunModal(box);
}
