#include "engine/text/localization.h"

#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>
#include <utf8.h>

#include "engine/text/format.h"

namespace mirelo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kHeader = "key,en,ko,ja,zh-Hant\n";

class TextFiles : public testing::Test {
protected:
    TextFiles() { std::filesystem::create_directories(folder); }
    ~TextFiles() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& content) { std::ofstream(folder / name) << content; }

    const std::filesystem::path folder = testing::TempDir() + "mirelo-texts-" + std::to_string(getpid());
};

TEST_F(TextFiles, AreMergedWithTheirLineBreaks) {
    Write("a.csv", kHeader + "hello,\"Hi,\\nyou\\n\",안녕,やあ,嗨\n");
    Write("b.csv", kHeader + "bye,a,b,c,d");
    EXPECT_EQ(ReadTexts(folder),
              (TextTable{{"hello", {"Hi,\nyou\n", "안녕", "やあ", "嗨"}}, {"bye", {"a", "b", "c", "d"}}}));
}

TEST_F(TextFiles, ReportWhereTheyAreWrong) {
    Write("a.csv", kHeader + "hello,a,b,c,d\n");
    const std::pair<std::string, std::string> cases[] = {
        {"", "b.csv: the header must be key,en,ko,ja,zh-Hant"},
        {"key,en,ja,ko,zh-Hant\n", "b.csv: the header"},
        {kHeader + "bye,a,b,c,d\nhello,a,b,c,d\n", "b.csv, row 3: the key 'hello' is already defined"},
        {kHeader + "bye,Bye, you,b,c,d\n", "b.csv, row 2: the key 'bye' has 5 texts instead of 4"}};
    for (const auto& [content, message] : cases) {
        Write("b.csv", content);
        EXPECT_THAT([&] { ReadTexts(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Localization, FollowsTheLanguageAndAnnouncesOnlyChanges) {
    Localization localization;
    ASSERT_FALSE(localization.Texts().empty());
    const auto& [key, translations] = *localization.Texts().begin();
    std::vector<std::string_view> announced;
    localization.languageChanged.connect([&] { announced.push_back(localization.Language()); });

    localization.SetLanguage("Japanese");
    localization.SetLanguage("Japanese");
    EXPECT_EQ(localization.Find(key), &translations[2]);
    localization.SetLanguage("Klingon");
    EXPECT_EQ(localization.Find(key), &translations[0]);
    EXPECT_EQ(localization.Find("no such key"), nullptr);
    EXPECT_THAT(announced, testing::ElementsAre("Japanese", "English"));
    EXPECT_EQ(localization.Revision(), 2);
}

std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open + 1));
    }
    return found;
}

TEST(Localization, EveryTextIsCompleteWithTheSameSoundPlaceholders) {
    const Localization localization;
    for (const auto& [key, translations] : localization.Texts()) {
        for (const std::string& text : translations) {
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_TRUE(utf8::is_valid(text.begin(), text.end())) << key;
            EXPECT_EQ(Placeholders(text), Placeholders(translations[0])) << key;
            EXPECT_EQ(Format(text, 0, 1, 2, 3, 4, 5, 6, 7).find_first_of("{}"), text.npos) << key << ": " << text;
        }
    }
}

}  // namespace
}  // namespace mirelo
