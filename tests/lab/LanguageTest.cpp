/*
 * Checks how a locale name is matched to a catalogue, and how a language is chosen from an
 * explicit request or from environment variables. The variables reach chooseLanguage through a
 * lookup function made from a map, so the machine's own locale plays no part in the results.
 */
#include "lab/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(Language, ACatalogueForEachWayALanguageIsNamed) {
    const struct {
        const char* asked;
        const char* catalogue; // "" for English, null for none
    } cases[] = {
        {"de", "de"},
        {"de_AT.UTF-8", "de"},
        {"fr_CA@euro", "fr"},
        {"es_MX", "es"},
        {"pt_BR.UTF-8", "pt_BR"},
        {"pt-BR", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"pt", "pt_BR"},
        {"nl_BE", "nl"},
        {"NL", "nl"},
        {"en_GB.UTF-8", ""},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"ja_JP.UTF-8", nullptr},
        {"klingon", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> catalogue = catalogueFor(QString::fromLatin1(c.asked));
        // Null and "" are different answers: null expects an empty optional, while "" expects a
        // found catalogue, English. The "none" fallback lets an unexpected empty optional fail as
        // a readable mismatch.
        if (!c.catalogue)
            EXPECT_FALSE(catalogue) << c.asked;
        else
            EXPECT_EQ(catalogue.value_or("none").toStdString(), c.catalogue) << c.asked;
    }
}

// The environment's variables in the order programs here read them; a language asked for by
// name wins over all of them.
TEST(Language, FollowsTheLocaleUnlessNamed) {
    // The lookup keeps its own copy of the map, as it outlives this call's parameter. A name not
    // in the map gives a null QString.
    const auto with = [](std::map<std::string, QString> variables) {
        return [variables](const char* name) {
            const auto at = variables.find(name);
            return at == variables.end() ? QString() : at->second;
        };
    };
    QString unknown;
    EXPECT_EQ(chooseLanguage(std::nullopt, with({{"LANG", "fr_FR.UTF-8"}})), "fr");
    EXPECT_EQ(
        chooseLanguage(std::nullopt, with({{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "nl_NL"}})),
        "nl");
    EXPECT_EQ(chooseLanguage(std::nullopt,
                             with({{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "nl_NL"}, {"LANG", "de"}})),
              "es");
    // ja has no catalogue, so the list moves on to pt_BR before de, and LANG is not used.
    EXPECT_EQ(chooseLanguage(std::nullopt, with({{"LANGUAGE", "ja:pt_BR:de"}, {"LANG", "fr_FR"}})),
              "pt_BR");
    EXPECT_EQ(chooseLanguage(QStringLiteral("de"), with({{"LANG", "fr_FR"}})), "de");
    EXPECT_EQ(chooseLanguage(QStringLiteral("xx"), with({{"LANG", "fr_FR"}}), &unknown), "");
    EXPECT_EQ(unknown, "xx");
    unknown.clear();
    EXPECT_EQ(chooseLanguage(std::nullopt, with({{"LANG", "ja_JP.UTF-8"}}), &unknown), "");
    EXPECT_EQ(unknown, "ja_JP.UTF-8");
    unknown.clear();
    // C.UTF-8 counts as English, so nothing is reported as unknown.
    EXPECT_EQ(chooseLanguage(std::nullopt, with({{"LANG", "C.UTF-8"}}), &unknown), "");
    EXPECT_TRUE(unknown.isEmpty());
    EXPECT_EQ(chooseLanguage(std::nullopt, with({})), "");
}

} // namespace
