/*
 * Shows lookup results as a page of numbered links and turns a picked number back into a
 * translation for the caller. Highlight moves start a short timer that ends in Refresh, which
 * shows a message, waits for Prepare or looks the word up and draws the result. EntriesHtml writes
 * the links and fills the list of senses in one pass, so a link's number is its sense's place in
 * that list, counted from one. Clicks and direct calls both end in TakeSense, which checks the
 * number against the list.
 */
#include "ui/DictionaryPane.h"

#include "dictionary/EntryText.h"
#include "messages/DictionaryMessages.h"
#include "ui/DictionaryLookup.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A link reads "sense:3": QUrl gives "sense" as its scheme and "3" as its path, which is how
// SenseNumber reads it back.
const QString kSenseScheme = QStringLiteral("sense");

// Dictionary text may hold "<" or "&", which the browser would otherwise take for markup.
QString Html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

DictionaryPane::DictionaryPane(DictionaryLookup& lookup, std::function<std::string()> word,
                               std::function<void(const std::string& word, const std::string& sense)> take,
                               QWidget* parent)
    : QWidget(parent), m_lookup(lookup), m_wordSource(std::move(word)), m_take(std::move(take))
{
    setObjectName(QStringLiteral("dictionaryPane"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("dictionaryBrowser"));
    // The senses are links that fill the translation, never pages to open;
    // Tab walks them and Enter takes the one it stands on.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &DictionaryPane::OnAnchorClicked);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);

    // Starting a running timer begins its interval again, so a quick run of highlight moves ends
    // in one lookup, of the word it stopped on.
    m_rest = new QTimer(this);
    m_rest->setSingleShot(true);
    m_rest->setInterval(kRestMilliseconds);
    connect(m_rest, &QTimer::timeout, this, &DictionaryPane::Refresh);
    ShowMessage(tr("Highlight a word of the list to see its entries in the dictionaries."));
}

void DictionaryPane::Follow()
{
    // A hidden pane looks up when it is shown again; the dictionaries are
    // opened in the background all the same, for the word details and
    // Suggest Translations.
    if (isVisible())
        m_rest->start();
    else if (!m_lookup.IsReady())
        m_lookup.Prepare({});
}

// The highlight may have moved while the pane was hidden. When it has not, Refresh finds the same
// word and leaves the page alone.
void DictionaryPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_rest->start();
}

void DictionaryPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The muted colour is written into the page; a new palette needs it
    // written again.
    if (event->type() == QEvent::PaletteChange && m_shown)
        Show(m_result);
}

void DictionaryPane::Refresh()
{
    // A direct call makes a waiting timer needless; left running, it would only call Refresh a
    // second time.
    m_rest->stop();
    const std::string word = m_wordSource ? m_wordSource() : std::string();
    if (word.empty()) {
        // With the word and senses gone, TakeSense refuses every number while the message stands,
        // and a palette change does not draw the old result over it.
        m_word.clear();
        m_senses.clear();
        m_shown = false;
        ShowMessage(tr("Highlight a word of the list to see its entries in the dictionaries."));
        return;
    }
    // The same word in the same pair, with the same dictionaries: nothing
    // new to show.
    if (word == m_word && m_shown && m_lookup.Pair() == std::pair(m_result.from, m_result.to) && !m_stale)
        return;
    if (!m_lookup.IsReady()) {
        // The pair's first lookup reads its dictionaries on a thread of its
        // own; the pane comes back when they are open.
        ShowMessage(tr("Opening the dictionaries..."));
        // The pane may be destroyed before the worker ends; the QPointer is null then. Refresh
        // asks for the word again, so what is shown is the word highlighted at that time, not the
        // one that started the wait.
        m_lookup.Prepare([pane = QPointer<DictionaryPane>(this)] {
            if (pane)
                pane->Refresh();
        });
        return;
    }
    // Cleared only once the lookup can be made, so a request from LookUpAgain outlasts the wait
    // for the dictionaries.
    m_stale = false;
    m_word = word;
    m_result = m_lookup.Lookup(word);
    m_shown = true;
    Show(m_result);
}

void DictionaryPane::LookUpAgain()
{
    m_stale = true;
    Refresh();
}

// The text goes into the page unescaped, so a caller that passes more than fixed wording must
// escape it first.
void DictionaryPane::ShowMessage(const QString& html)
{
    m_browser->setHtml(QStringLiteral("<p>%1</p>").arg(html));
}

void DictionaryPane::Show(const LookupResult& result)
{
    m_browser->setHtml(EntriesHtml(result, palette().color(QPalette::PlaceholderText), m_senses));
}

// The numbers run on across entries: one with two senses followed by one with three gives the
// links sense:1 to sense:5 and five items in senses. Notes on damaged dictionaries come first,
// whatever the kind of result.
QString DictionaryPane::EntriesHtml(const LookupResult& result, const QColor& mutedColour,
                                    std::vector<std::string>& senses)
{
    senses.clear();
    const QString muted = mutedColour.name();
    QString html;
    const auto note = [&](const std::string& text) {
        html += QStringLiteral("<p style=\"color:%1\">%2</p>").arg(muted, Html(text));
    };
    for (const LookupResult::Damage& damage : result.damaged)
        note(damage.dictionary + " " + DictionaryMessages::Damage(damage));
    switch (result.kind) {
    case LookupResult::Kind::NoDictionary: {
        html += QStringLiteral("<p>%1</p>")
                    .arg(tr("No dictionary from %1 to %2 is installed.")
                             .arg(QString::fromStdString(result.from), QString::fromStdString(result.to))
                             .toHtmlEscaped());
        // A language without a three-letter code gives no package name, and the page then ends
        // after the first sentence.
        if (const QString package = DictionaryLookup::FreeDictPackage(result.from, result.to); !package.isEmpty())
            html += QStringLiteral("<p>%1</p><pre>sudo apt install %2</pre>")
                        .arg(tr("Debian's package %1 would provide one. To install it, type in a terminal:")
                                 .arg(QStringLiteral("<b>%1</b>").arg(package)),
                             package);
        return html;
    }
    // These kinds do not return early, so entries the result may still hold are listed below the
    // note.
    case LookupResult::Kind::NotFound:
    case LookupResult::Kind::Damaged: note(DictionaryMessages::NotFound(result)); break;
    case LookupResult::Kind::Found:
        if (!result.reversed.empty())
            note(DictionaryMessages::SearchedInReverse(result));
        if (!result.dictionaryForm.empty())
            note(DictionaryMessages::FoundAsDictionaryForm(result));
        break;
    }
    for (const LookupEntry& entry : result.entries) {
        // The headword line's rest is the pronunciation and the grammar.
        QString rest;
        if (entry.match != LookupMatch::Reverse) {
            const EntryText text = EntryText::Parse(entry.definition);
            std::string_view line = text.headwordLine;
            // The headword already stands in bold, so it is cut from the line: "casa /kasa/"
            // leaves only the part after "casa". A line that begins otherwise is shown whole.
            if (line.starts_with(text.headword))
                line.remove_prefix(text.headword.size());
            rest = Html(CollapseWhitespace(line));
        }
        // One arg call fills all four places at once, so a "%1" within the dictionary's text stays
        // as it is.
        html += QStringLiteral("<p><b>%1</b> <span style=\"color:%2\">%3 \u2014 %4</span></p>")
                    .arg(Html(entry.headword), muted, rest, Html(entry.dictionary));
        for (const std::string& sense : entry.senses) {
            senses.push_back(sense);
            const int number = static_cast<int>(senses.size());
            // Here the places are filled one after another, so the sense must come last: a "%4" in
            // its text would otherwise be taken for a place to fill.
            html += QStringLiteral("<p style=\"margin-left:12px\">%1. <a href=\"%2:%3\">%4</a></p>")
                        .arg(number)
                        .arg(kSenseScheme)
                        .arg(number)
                        .arg(Html(sense));
        }
    }
    return html;
}

// A path that is no number gives 0, like a foreign scheme. A negative number can come through, so
// callers check the lower bound too.
int DictionaryPane::SenseNumber(const QUrl& link)
{
    return link.scheme() == kSenseScheme ? link.path().toInt() : 0;
}

std::string DictionaryPane::SenseTranslation(const std::string& sense)
{
    // The grammar and labels are the dictionary's notes, not the
    // translation; a sense that is nothing else goes in as it stands.
    std::string text = SuggestionText(sense);
    return text.empty() ? sense : text;
}

// The senses must be those filled by the EntriesHtml call that made the link, as the link carries
// only a position.
std::string DictionaryPane::LinkedTranslation(const QUrl& link, const std::vector<std::string>& senses)
{
    const int number = SenseNumber(link);
    if (number < 1 || number > static_cast<int>(senses.size()))
        return {};
    return SenseTranslation(senses[static_cast<std::size_t>(number - 1)]);
}

// Passes on the word the page was made for instead of asking for the highlighted one, which may
// already be another while the timer runs.
bool DictionaryPane::TakeSense(int number)
{
    if (m_word.empty() || number < 1 || number > static_cast<int>(m_senses.size()))
        return false;
    m_take(m_word, SenseTranslation(m_senses[static_cast<std::size_t>(number - 1)]));
    return true;
}

void DictionaryPane::OnAnchorClicked(const QUrl& url)
{
    if (const int number = SenseNumber(url); number > 0)
        TakeSense(number);
}
