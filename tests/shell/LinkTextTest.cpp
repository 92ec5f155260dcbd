#include "shell/LinkText.h"

#include <gtest/gtest.h>

namespace {

struct LinkCase {
    const char* text;
    const char* html;
};

class HtmlWithLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(HtmlWithLinks, LinksEveryUrlAndEscapesTheRest) {
    EXPECT_EQ(htmlWithLinks(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().html));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HtmlWithLinks,
    ::testing::Values(
        LinkCase{"", ""}, LinkCase{"no link here", "no link here"},
        LinkCase{"Made by us. mailto:a@b.org",
                 R"(Made by us. <a href="mailto:a@b.org">mailto:a@b.org</a>)"},
        LinkCase{"see https://a.b/c?d=1&e=2 now",
                 R"(see <a href="https://a.b/c?d=1&amp;e=2">https://a.b/c?d=1&amp;e=2</a> now)"},
        LinkCase{"http://a and http://b",
                 R"(<a href="http://a">http://a</a> and <a href="http://b">http://b</a>)"},
        // A scheme with nothing after it is no link; the next one still is.
        LinkCase{"http:// mailto:", "http:// mailto:"},
        LinkCase{"mailto:\thttp://x", "mailto:\t<a href=\"http://x\">http://x</a>"},
        // The link ends at markup characters and line breaks, which stay escaped text.
        LinkCase{"<b>mailto:a@b</b>", R"(&lt;b&gt;<a href="mailto:a@b">mailto:a@b</a>&lt;/b&gt;)"},
        LinkCase{"\"http://q\"", R"(&quot;<a href="http://q">http://q</a>&quot;)"},
        LinkCase{"http://a\nb", "<a href=\"http://a\">http://a</a>\nb"},
        // A scheme inside a word starts a link where it stands.
        LinkCase{"xhttps://q", R"(x<a href="https://q">https://q</a>)"}));

} // namespace
