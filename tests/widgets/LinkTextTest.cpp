#include "widgets/LinkText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LinkCase {
    const char* text;
    // Each link's text, in order.
    std::vector<std::string> links;
};

class LinksIn : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinksIn, FindsEveryUrlWhereItStands) {
    const QString text = QString::fromUtf8(GetParam().text);
    std::vector<std::string> found;
    for (const TextLink& link : linksIn(text))
        found.push_back(text.sliced(link.start, link.length).toStdString());
    EXPECT_EQ(found, GetParam().links);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LinksIn,
    ::testing::Values(LinkCase{"", {}}, LinkCase{"no link here", {}},
                      LinkCase{"Made by us. mailto:a@b.org", {"mailto:a@b.org"}},
                      LinkCase{"see https://a.b/c?d=1&e=2 now", {"https://a.b/c?d=1&e=2"}},
                      LinkCase{"http://a and http://b", {"http://a", "http://b"}},
                      // A scheme with nothing after it is no link; the next one still is.
                      LinkCase{"http:// mailto:", {}}, LinkCase{"mailto:\thttp://x", {"http://x"}},
                      // The link ends at markup characters and line breaks.
                      LinkCase{"<b>mailto:a@b</b>", {"mailto:a@b"}},
                      LinkCase{"\"http://q\"", {"http://q"}}, LinkCase{"http://a\nb", {"http://a"}},
                      // A scheme inside a word starts a link where it stands.
                      LinkCase{"xhttps://q", {"https://q"}}));

TEST(LinksIn, GivesEachLinksPlace) {
    EXPECT_EQ(linksIn(u"Write to mailto:a@b or http://c"), (QList<TextLink>{{9, 10}, {23, 8}}));
}

} // namespace
