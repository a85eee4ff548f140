// The sentence a flashcard shows: the first one that uses the word whole.

#include "vocab/ContextSentences.h"

#include <gtest/gtest.h>

namespace {

// Each result stands at the index of its word, and a word found in no sentence gets an empty
// string rather than being left out.
TEST(ContextSentencesTest, FirstWholeWordUseInAnyCase)
{
    // "Housework" comes first, so a match on part of a word would pick the wrong sentence. The
    // literals are split after the hex escapes because the c of "cole" is itself a hex digit and
    // would be read as part of the escape.
    const std::vector<std::string> sentences = {
        "Housework is work.",
        "The House <big> & \"old\"; a house.",
        "I don't know.",
        "\xC3\x89"
        "cole et \xC3\xA9"
        "cole.",
        "",
    };
    const std::vector<std::string> words = {"house", "dont",
                                            "\xC3\xA9"
                                            "cole",
                                            "missing", "House"};
    const std::vector<std::string> html = ContextSentences::FirstSentencesHtml(sentences, words);
    ASSERT_EQ(html.size(), words.size());
    EXPECT_EQ(html[0], "The <b>House</b> &lt;big&gt; &amp; &quot;old&quot;; a <b>house</b>.");
    EXPECT_EQ(html[1], "I <b>don&#39;t</b> know.") << "matched by its letters, as the analysis counts it";
    EXPECT_EQ(html[2], "<b>\xC3\x89"
                       "cole</b> et <b>\xC3\xA9"
                       "cole</b>.");
    EXPECT_EQ(html[3], "");
    EXPECT_EQ(html[4], html[0]) << "the same word in another case finds the same sentence";
}

TEST(ContextSentencesTest, PunctuationAroundTheWordStaysOutOfTheBold)
{
    // The quotation marks, the exclamation mark and the brackets touch the word but must stay
    // outside the tags.
    const std::vector<std::string> sentences = {"\"Run!\" she said (run)."};
    const std::vector<std::string> html =
        ContextSentences::FirstSentencesHtml(sentences, std::vector<std::string>{"run"});
    EXPECT_EQ(html[0], "&quot;<b>Run</b>!&quot; she said (<b>run</b>).");
}

} // namespace
