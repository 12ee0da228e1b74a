#include "app/console/Glossary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The glossary meets every component class of the game that declares names, also those no
// scene of the catalogue places, so none is left out of it.
TEST(Glossary, DescribesEveryComponentThatDeclaresNames) {
    const std::string glossary = app::glossary_markdown();
    const std::filesystem::path root = STARSUMS_SOURCE_ROOT;
    const std::regex type(R"re(type_name\(\) const override \{ return "([^"]+)"; \})re");
    std::vector<std::string> missing;
    int classes = 0;
    for (const char* dir : {"game", "scenes"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(root / dir)) {
            if (e.path().extension() != ".h") continue;
            const std::string text = read(e.path());
            if (text.find("void declare(engine::Fields&") == std::string::npos) continue;
            for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it) {
                ++classes;
                if (glossary.find("\n### " + (*it)[1].str() + "\n") == std::string::npos)
                    missing.push_back((*it)[1]);
            }
        }
    }
    EXPECT_GT(classes, 40);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST(Glossary, ListsNamesWithKindMeaningAndFile) {
    const std::string glossary = app::glossary_markdown();
    // A field, an operation, the numbered fields a loop declares in one row, and a store key.
    for (const char* row : {
             "| `lol` | int | 3 once the first question has been made | "
             "game/run/RunController.cpp |",
             "| `setNumber(float)` | operation | runs the counter from the number shown to the "
             "given one | game/run/NumberCounter.cpp |",
             "| `minuten1`, `minuten2`, `minuten3`, `minuten4`, `minuten5`, `minuten6`, "
             "`minuten7` | float |",
             "| `levellos<mode>` | int |",
             "| `read_aloud` | int |",
         }) {
        EXPECT_NE(glossary.find(row), std::string::npos) << row;
    }
    // It comes out the same on every run.
    EXPECT_EQ(glossary, app::glossary_markdown());
}

}  // namespace
