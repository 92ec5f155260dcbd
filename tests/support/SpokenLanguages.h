#pragma once

#include "lab/Language.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// English, the source language, and every catalogue: the languages a test is made in.
inline std::vector<QString> spokenLanguages() {
    std::vector<QString> all{QString()};
    for (const QString& catalogue : catalogueNames())
        all.push_back(catalogue);
    return all;
}

// A test's name for the language: "en" for the source language.
inline std::string languageTestName(const ::testing::TestParamInfo<QString>& info) {
    return info.param.isEmpty() ? "en" : info.param.toStdString();
}
