/*
 * Shows one word with its count and frequency, lets the user edit the translation or mark the word
 * for deletion, and reports the decision without applying it. EditWordDetails copies the input
 * into the members, OnInitDialog sends them to the controls, and accept reads the editable ones
 * back. The outcome is then worked out from the members, so a cancelled dialog leaves them as they
 * were set. The callbacks hold references to the caller's input and to locals, which works because
 * the modal run ends before EditWordDetails returns.
 */
#include "ui/CWordDetailsDlg.h"

#include "platform/NumberText.h"

#include "core/Unicode.h"

#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "ui/DialogLayout.h"
#include "ui/DictionaryPane.h"
#include "ui/SpeechCommands.h"
#include "ui/WordPrompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace {

// A field the user can read and copy from but not change, and that looks it:
// the window's colour behind the text instead of the colour of a field for
// typing, in every theme.
QLineEdit* MakeReadOnlyField(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setBrush(QPalette::Base, palette.window());
    edit->setPalette(palette);
    return edit;
}

} // namespace

CWordDetailsDlg::CWordDetailsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CWordDetailsDlg"));
    setWindowTitle(tr("Word Details"));

    auto* wordGroup = new QGroupBox(tr("&Word"), this);
    m_wordEdit = MakeReadOnlyField(wordGroup);
    m_wordEdit->setObjectName(QStringLiteral("wordEdit"));
    m_copyButton = MakeButton(wordGroup, tr("&Copy"), "copyButton");
    auto* countLabel = new QLabel(tr("Count"), wordGroup);
    m_countEdit = MakeReadOnlyField(wordGroup);
    m_countEdit->setObjectName(QStringLiteral("countEdit"));
    auto* frequencyLabel = new QLabel(tr("Per 10,000 words"), wordGroup);
    m_frequencyEdit = MakeReadOnlyField(wordGroup);
    m_frequencyEdit->setObjectName(QStringLiteral("frequencyEdit"));
    // The figures are read, not worked in: Tab passes them by.
    m_countEdit->setFocusPolicy(Qt::ClickFocus);
    m_frequencyEdit->setFocusPolicy(Qt::ClickFocus);
    m_viewContextButton = MakeButton(this, tr("&View Context"), "viewContextButton");
    auto* translationGroup = new QGroupBox(tr("&Translation"), this);
    m_translationEdit = new QLineEdit(translationGroup);
    m_translationEdit->setObjectName(QStringLiteral("translationEdit"));
    m_pasteButton = MakeButton(translationGroup, tr("&Paste"), "pasteButton");
    m_entriesBrowser = new QTextBrowser(this);
    m_entriesBrowser->setObjectName(QStringLiteral("entriesBrowser"));
    // A link here stands for a sense, not for a page to load. EditWordDetails connects the click
    // that puts it into the translation field.
    m_entriesBrowser->setOpenLinks(false);
    m_entriesBrowser->setFocusPolicy(Qt::ClickFocus);
    m_entriesBrowser->hide();
    m_deleteCheck = new QCheckBox(tr("&Delete from this list"), this);
    m_deleteCheck->setObjectName(QStringLiteral("deleteCheck"));
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = MakeButton(this, tr("Cancel"), "cancelButton");

    m_wordEdit->setMinimumWidth(DluX(*this, 146));
    m_translationEdit->setMinimumWidth(DluX(*this, 146));
    m_countEdit->setMinimumWidth(DluX(*this, 34));
    m_frequencyEdit->setMinimumWidth(DluX(*this, 34));

    // The group titles carry the mnemonics of their fields: Alt+W and Alt+T
    // give the focus to the first field inside.

    auto* wordLayout = new QGridLayout(wordGroup);
    // The word spans the four columns that hold the two labels and figures below it, and Copy has
    // the fifth. Spare width goes to columns 1 and 3, so the two figures grow and their labels do
    // not.
    wordLayout->addWidget(m_wordEdit, 0, 0, 1, 4);
    wordLayout->addWidget(m_copyButton, 0, 4);
    wordLayout->addWidget(countLabel, 1, 0);
    wordLayout->addWidget(m_countEdit, 1, 1);
    wordLayout->addWidget(frequencyLabel, 1, 2, Qt::AlignRight);
    wordLayout->addWidget(m_frequencyEdit, 1, 3);
    wordLayout->setColumnStretch(1, 1);
    wordLayout->setColumnStretch(3, 1);

    m_speakWordButton = new QToolButton(this);
    m_speakWordButton->setObjectName(QStringLiteral("speakWordButton"));
    m_speakSentenceButton = new QToolButton(this);
    m_speakSentenceButton->setObjectName(QStringLiteral("speakSentenceButton"));
    // Hidden until EditWordDetails has a language and gives them their actions. Without one they
    // would be buttons that do nothing.
    for (QToolButton* button : {m_speakWordButton, m_speakSentenceButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }
    QHBoxLayout* contextRow = CentredRow({m_viewContextButton, m_speakWordButton, m_speakSentenceButton});

    auto* translationLayout = new QHBoxLayout(translationGroup);
    translationLayout->addWidget(m_translationEdit, 1);
    translationLayout->addWidget(m_pasteButton);

    QHBoxLayout* buttonRow = CentredRow({m_okButton, m_cancelButton});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wordGroup);
    layout->addLayout(contextRow);
    layout->addWidget(translationGroup);
    // Shares the spare height equally with the stretch above the buttons. When the entries are
    // hidden, the stretch takes it all and keeps the rows together at the top.
    layout->addWidget(m_entriesBrowser, 1);
    layout->addWidget(m_deleteCheck);
    layout->addStretch(1);
    layout->addLayout(buttonRow);

    // This differs from the order of creation, which Qt would otherwise follow: the translation
    // comes straight after the word, ahead of Copy.
    QWidget* order[] = {m_wordEdit,          m_translationEdit, m_pasteButton, m_copyButton,
                        m_viewContextButton, m_deleteCheck,     m_okButton,    m_cancelButton};
    // Links each widget to the next one, so eight widgets take seven calls. The bound i + 1 keeps
    // order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_copyButton, &QPushButton::clicked, this, &CWordDetailsDlg::OnCopy);
    connect(m_pasteButton, &QPushButton::clicked, this, &CWordDetailsDlg::OnPaste);
    connect(m_viewContextButton, &QPushButton::clicked, this, &CWordDetailsDlg::OnViewContext);

    // As wide as its template, as tall as its rows need.
    setMinimumWidth(DluX(*this, 208));
    // The size hint may be narrower than the minimum set above; expandedTo takes the larger value
    // in each direction.
    resize(sizeHint().expandedTo(minimumSize()));
}

// For example, 3 occurrences in 12000 words give 3 × 10000 / 12000 = 2.5. A total of zero or less
// returns 0 and avoids the division.
double CWordDetailsDlg::Frequency(std::int64_t count, std::int64_t runningWords)
{
    if (runningWords <= 0)
        return 0;
    return static_cast<double>(count) * 10000.0 / static_cast<double>(runningWords);
}

// A very rare word can show as zero: 1 in 4000000 words is 0.0025, which has nothing left at two
// decimals.
QString CWordDetailsDlg::FormatFrequency(double frequency)
{
    return QLocale().toString(frequency, 'f', 2);
}

void CWordDetailsDlg::OnInitDialog()
{
    // EditWordDetails calls this before the run and showEvent calls it again. Without the guard,
    // showing the dialog once more would overwrite what the user has typed.
    if (m_initialised)
        return;
    m_initialised = true;
    UpdateData(false);
}

void CWordDetailsDlg::showEvent(QShowEvent* event)
{
    // The fields must be filled before the text is selected below, or there would be nothing to
    // select.
    OnInitDialog();
    QDialog::showEvent(event);
    // What the learner types first is the translation; typing replaces it.
    m_translationEdit->setFocus(Qt::OtherFocusReason);
    m_translationEdit->selectAll();
}

void CWordDetailsDlg::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        // The count and the frequency are read-only and stay as they were.
        m_translation = m_translationEdit->text();
        m_deleteFromList = m_deleteCheck->isChecked();
        return;
    }
    m_wordEdit->setText(m_word);
    // setText leaves the cursor at the end, which would scroll a long word to its tail; position 0
    // shows its beginning.
    m_wordEdit->setCursorPosition(0);
    m_deleteCheck->setChecked(m_deleteFromList);
    m_translationEdit->setText(m_translation);
    m_translationEdit->setCursorPosition(0);
    // A negative count is raised to 0 before the cast, since -1 as an unsigned 64-bit number would
    // read 18446744073709551615.
    m_countEdit->setText(GroupedCount(static_cast<qulonglong>(std::max(m_count, 0))));
    m_frequencyEdit->setText(FormatFrequency(m_frequency));
}

void CWordDetailsDlg::accept()
{
    // Must run before the dialog closes, because EditWordDetails decides from m_translation and
    // m_deleteFromList. Cancel goes through reject and skips this step.
    UpdateData(true);
    QDialog::accept();
}

void CWordDetailsDlg::OnCopy()
{
    // The selection shows the user what was copied; the clipboard gets the whole word whatever was
    // selected before.
    m_wordEdit->selectAll();
    SetClipboardText(m_wordEdit->text());
}

void CWordDetailsDlg::OnPaste()
{
    // A one-line field takes the clipboard's first line, as a one-line edit
    // control always has: a translation never holds a line break.
    QString text = ClipboardText();
    // Finds the first "\r" or "\n", so both styles of line end work: "Haus\r\nHeim" is cut at
    // index 4 and leaves "Haus". Text that begins with a line break becomes empty and clears the
    // field.
    const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineEnd >= 0)
        text.truncate(lineEnd);
    // Replaces the whole translation, wherever the cursor was. These count as edits, so Undo can
    // bring the old text back; setText would clear the undo history.
    m_translationEdit->selectAll();
    m_translationEdit->del();
    m_translationEdit->insert(text);
}

void CWordDetailsDlg::OnViewContext()
{
    // The caller may pass no callback, and calling an empty std::function would throw. The button
    // then has no effect.
    if (m_viewContext)
        m_viewContext();
}

// The result starts as Unchanged, and the early returns below rely on that. The caller has to act
// on Delete and ChangeTranslation only.
CWordDetailsDlg::Result CWordDetailsDlg::EditWordDetails(
    const Input& input, const std::function<void(const std::string& word)>& viewContext, QWidget* parent)
{
    CWordDetailsDlg dialog(parent);
    dialog.m_word = QString::fromStdString(input.word);
    dialog.m_translation = QString::fromStdString(input.translation);
    dialog.m_count = input.count;
    dialog.m_frequency = Frequency(input.count, input.runningWords);
    // Binds the word, so that the button's handler needs no argument. A null viewContext leaves
    // the member empty, which OnViewContext checks.
    if (viewContext)
        dialog.m_viewContext = [&viewContext, &input] { viewContext(input.word); };
    if (input.language) {
        const Language& language = *input.language;
        dialog.m_speech = new SpeechCommands({[&input] { return input.word; }, [&input] { return input.sentence; },
                                              [&language]() -> const Language& { return language; }},
                                             &dialog, &dialog);
        dialog.m_speakWordButton->setDefaultAction(dialog.m_speech->SpeakWordAction());
        dialog.m_speakSentenceButton->setDefaultAction(dialog.m_speech->SpeakSentenceAction());
        dialog.m_speakWordButton->show();
        dialog.m_speakSentenceButton->show();
        dialog.m_speech->Refresh();
    }
    // Filled by EntriesHtml and read by the click handler through a reference, so it is declared
    // out here, where it lasts for the whole modal run and not just for the block below.
    std::vector<std::string> senses;
    if (input.entries) {
        dialog.m_entriesBrowser->setHtml(
            DictionaryPane::EntriesHtml(*input.entries, dialog.palette().color(QPalette::PlaceholderText), senses));
        dialog.m_entriesBrowser->show();
        connect(dialog.m_entriesBrowser, &QTextBrowser::anchorClicked, &dialog, [&dialog, &senses](const QUrl& link) {
            // A clicked sense replaces the text in the field and nothing more. It is treated like
            // typed text: OK takes it over and Cancel discards it.
            if (const std::string sense = DictionaryPane::LinkedTranslation(link, senses); !sense.empty())
                dialog.m_translationEdit->setText(QString::fromStdString(sense));
        });
    }
    // Kept before the run, because accept overwrites m_translation with the text of the field.
    const QString shownTranslation = dialog.m_translation;
    dialog.OnInitDialog();

    Result result;
    if (PromptService::Current().RunModal(dialog) != QDialog::Accepted)
        return result;
    // A ticked deletion wins over an edited translation; No drops both.
    if (dialog.m_deleteFromList) {
        // The dialog has been left by now, so the question belongs to the parent window. Any edit
        // to the translation is not looked at on this path.
        if (ConfirmDeletion(parent, {input.word}))
            result.action = Action::Delete;
        return result;
    }
    // Compared as shown, so that a translation the screen cannot show
    // exactly does not count as edited when the user did not touch it. Any
    // difference counts, letter case included.
    if (dialog.m_translation == shownTranslation)
        return result;
    // The edited text is normalised before it is compared with the stored bytes. An edit that
    // normalises to the same bytes is reported as Unchanged, so the document is not marked
    // modified for it.
    std::string translation = dialog.m_translation.toStdString();
    Unicode::Normalize(translation);
    if (translation == input.translation)
        return result;
    // An emptied field gets here too when there was a translation before: the action is
    // ChangeTranslation with an empty string, and the caller must be ready to store that.
    result.action = Action::ChangeTranslation;
    result.translation = std::move(translation);
    return result;
}
