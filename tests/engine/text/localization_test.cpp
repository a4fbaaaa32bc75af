/*
 * Checks how the translated texts are read from CSV files, how the current language is followed,
 * and whether the texts of a folder are fit to be shown. The tests of reading write small files
 * into a temporary folder and compare the table or the error that ReadTexts gives. TextFaults goes
 * further and gathers every fault it finds in a folder as a line of text. It is first tried on
 * made-up files with known faults and then run on the game's own texts, which must have none.
 */
#include "engine/text/localization.h"

#include <fstream>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <unistd.h>
#include <utf8.h>

#include "engine/base/files.h"
#include "engine/text/fonts.h"
#include "engine/text/format.h"
#include "engine/text/shaped_text.h"

namespace mirelo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kHeader = "key,en,ko,ja,zh-Hant\n";

class TextFiles : public testing::Test {
protected:
    TextFiles() { std::filesystem::create_directories(folder); }
    ~TextFiles() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary, so the file is closed and complete when the statement ends. An
    // existing file is replaced.
    void Write(const std::string& name, const std::string& content) { std::ofstream(folder / name) << content; }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "mirelo-texts-" + std::to_string(getpid());
};

TEST_F(TextFiles, AreMergedWithTheirLineBreaks) {
    // The file holds a backslash and an n, which reading turns into a line break; the quotes keep
    // the comma inside the text.
    Write("a.csv", kHeader + "hello,\"Hi,\\nyou\\n\",안녕,やあ,嗨\n");
    Write("b.csv", kHeader + "bye,a,b,c,d");
    EXPECT_EQ(ReadTexts(folder),
              (TextTable{{"hello", {"Hi,\nyou\n", "안녕", "やあ", "嗨"}}, {"bye", {"a", "b", "c", "d"}}}));
}

TEST_F(TextFiles, ReportWhereTheyAreWrong) {
    Write("a.csv", kHeader + "hello,a,b,c,d\n");
    // Rows are counted from the header, which is row 1. The last case has an unquoted comma, which
    // splits one text in two and makes five.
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
    // Stops the test here when there are no texts, since the next line reads the first one.
    ASSERT_FALSE(localization.Texts().empty());
    const auto& [key, translations] = *localization.Texts().begin();
    std::vector<std::string_view> announced;
    localization.languageChanged.connect([&] { announced.push_back(localization.Language()); });

    localization.SetLanguage("Japanese");
    localization.SetLanguage("Japanese");
    EXPECT_EQ(localization.Find(key), &translations[2]);
    // An unknown language falls back to English, whose texts are at index 0; this is the second
    // and last change announced.
    localization.SetLanguage("Klingon");
    EXPECT_EQ(localization.Find(key), &translations[0]);
    EXPECT_EQ(localization.Find("no such key"), nullptr);
    EXPECT_THAT(announced, testing::ElementsAre("Japanese", "English"));
    EXPECT_EQ(localization.Revision(), 2);
}

// A set, because a translation may reorder or repeat its placeholders: "{1}/{0}" gives the same as
// "{0}/{1}".
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open + 1));
    }
    return found;
}

// Each fault of the texts of a folder, as "file, key, language: fault".
std::vector<std::string> TextFaults(const std::filesystem::path& folder) {
    // Throws on a bad header, a repeated key or a wrong number of texts, so below each file has
    // its header row and each key is in the table.
    const TextTable texts = ReadTexts(folder);
    const FontAsset& fonts = FontAsset::Instance();
    std::vector<std::string> faults;
    // The files are read a second time because the merged table does not tell which file a key
    // came from.
    for (const auto& file : ListFiles(folder, ".csv")) {
        const CsvRows rows = ReadCsv(file);
        for (auto row = rows.begin() + 1; row < rows.end(); ++row) {
            const Translations& translations = texts.at(row->front());
            for (std::size_t language = 0; language < kLanguages.size(); ++language) {
                const std::string& text = translations[language];
                const auto fault = [&](std::string_view what) {
                    faults.push_back(fmt::format("{}, key {}, {}: {}", file.filename().string(), row->front(),
                                                 kLanguages[language], what));
                };
                if (text.empty()) fault("has no text");
                if (!utf8::is_valid(text.begin(), text.end())) {
                    fault("is not UTF-8");
                    // The checks below decode the text, which needs valid UTF-8.
                    continue;
                }
                // Braces are looked for only when the placeholders agree with the English ones, so
                // one mistake is not reported twice. The arguments are plain digits, so a brace
                // left over comes from the text itself.
                if (Placeholders(text) != Placeholders(translations[0])) {
                    fault(fmt::format("has the placeholders {} where English has {}", Placeholders(text),
                                      Placeholders(translations[0])));
                } else if (Format(text, 0, 1, 2, 3, 4, 5, 6, 7).find_first_of("{}") != text.npos) {
                    fault("keeps a brace after formatting");
                }
                for (const char32_t character : DecodeUtf8(text)) {
                    // A line break is not drawn and needs no glyph; index 0 means that no font has
                    // one.
                    if (character != U'\n' && !fonts.Find(character).index) {
                        fault(fmt::format("no font has U+{:04X}", static_cast<std::uint32_t>(character)));
                    }
                }
            }
        }
    }
    return faults;
}

TEST_F(TextFiles, AreCheckedForGapsPlaceholdersAndGlyphsByFileKeyAndLanguage) {
    // Not used by name: TextFaults reaches the fonts through FontAsset::Instance(), so they must
    // be alive during the call.
    const FontAsset fonts;
    Write("a.csv", kHeader + "fine,{0} gold,{0} 골드,{0} ゴールド,{0} 金幣\n");
    // The key "swapped" is there to show that another order of placeholders is no fault.
    Write("b.csv", kHeader + "gap,Hi,안녕,,嗨\nswapped,{0}/{1},{1}/{0},{0}/{1},{0}/{1}\n" +
                       "lost,{0} left,{1} 남음,{0} 残り,剩 {0}\nodd,\U000F0001,a,b,c\n");
    EXPECT_THAT(TextFaults(folder),
                testing::UnorderedElementsAre("b.csv, key gap, Japanese: has no text",
                                              "b.csv, key lost, Korean: has the placeholders {\"{1}\"} where English "
                                              "has {\"{0}\"}",
                                              "b.csv, key odd, English: no font has U+F0001"));
}

TEST(Localization, EveryTextIsWholeInEveryLanguageAndSomeFontDrawsIt) {
    const FontAsset fonts;
    EXPECT_THAT(TextFaults(AssetDirectory() / "text"), testing::IsEmpty());
}

}  // namespace
}  // namespace mirelo
