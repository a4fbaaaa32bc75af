/*
 * Checks that the tables load with exact values and that damaged ones are refused with a message
 * that leads to the fault. A test makes an AssetCopy, damages cells or whole files on disk with
 * SetCell and Write, and then calls Load for the tables or Fault for the message of the DataError.
 * Each copy has its own temporary directory, so the damage never reaches the game's own files or
 * another copy.
 */
#include "data/data_tables.h"

#include <fstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// A copy of the game's tables and texts that a test may damage.
class AssetCopy {
public:
    AssetCopy() {
        // Without the recursive option, only the files directly in each folder are copied.
        for (const char* folder : {"tables", "text"}) std::filesystem::copy(AssetDirectory() / folder, Path(folder));
    }

    // Replaces the whole file or makes a new one. The stream is a temporary that closes at the end
    // of the statement, so a Load that follows finds the content on disk.
    void Write(const std::string& file, const std::string& content) const { std::ofstream(Path(file)) << content; }

    // Rows count as in a spreadsheet: the header is row 1.
    void SetCell(const std::string& table, int row, const std::string& column, const std::string& value) const {
        const std::string file = "tables/" + table + ".csv";
        CsvRows rows = ReadCsv(Path(file));
        // The column is looked up in the header, so row 1 with the column's old name renames the
        // column itself. An unknown column or row makes at() throw, and the test fails rather than
        // passing undamaged.
        rows.at(row - 1).at(std::ranges::find(rows.front(), column) - rows.front().begin()) = value;
        std::string content;
        // Cells are joined without quotes, so a comma in the value makes two cells of one; the
        // case with the surplus cell below relies on this.
        for (const auto& cells : rows) content += fmt::format("{}\n", fmt::join(cells, ","));
        Write(file, content);
    }

    DataTables Load() const { return DataTables::Load(directory.path()); }

    // Only a DataError becomes text; another exception passes through and fails the test.
    std::string Fault() const {
        try {
            Load();
            return "no fault";
        } catch (const DataError& error) {
            return error.what();
        }
    }

private:
    std::filesystem::path Path(const std::string& file) const { return directory.path() / file; }

    TempDirectory directory;
};

// The report is the end of the message in the test of bad cells, which builds the rest from the
// other fields, but the whole message in the test of misshapen files.
struct Damage {
    std::string table;
    int row;
    std::string column, value, report;
};

TEST(DataTables, ReadsEveryColumnTypeAndKeepsSheetOrder) {
    const AssetCopy assets;
    // The keys fall from 9 to 2, so a loader that sorted its rows would be caught, and the lines
    // end as Windows writes them.
    assets.Write("tables/MonsterTalkTable.csv", "index,text\r\n9,monstertalk_1\r\n2,monstertalk_2\r\n");
    // Needs a double: a float would round this amount.
    assets.SetCell("StageTable", 2, "rewardgold", "123456789012.5");
    assets.SetCell("StageTable", 2, "attributepenetrate", "0;0.1;-2;1e3");
    // This is 2 to the power of 53, plus 1, the first whole number that a double cannot hold. Read
    // by way of a double it would end in 2.
    assets.SetCell("RaidDungeonTable", 2, "recommendpower", "9007199254740993");
    assets.SetCell("SealTable", 2, "materialindex", "");
    assets.SetCell("SealTable", 2, "effecttype", "attributeReduce_2");
    const DataTables tables = assets.Load();

    ASSERT_EQ(tables.MonsterTalkTable.dataArray.size(), 2u);
    EXPECT_EQ(tables.MonsterTalkTable.dataArray[0].text, "monstertalk_1");
    // Equal addresses show that the lookup by key leads to the row in dataArray and not to a copy
    // of it.
    EXPECT_EQ(&tables.MonsterTalkTableDic[2], &tables.MonsterTalkTable.dataArray[1]);
    EXPECT_EQ(tables.StageTableDic[1].rewardgold, 123456789012.5);
    EXPECT_THAT(tables.StageTableDic[1].attributepenetrate, ElementsAre(0.0f, 0.1f, -2.0f, 1000.0f));
    EXPECT_EQ(tables.RaidDungeonTableDic[1].recommendpower, 9007199254740993);
    EXPECT_TRUE(tables.SealTableDic[1701000].materialindex.empty());
    EXPECT_EQ(tables.SealTableDic[1701000].effecttype, Stat::attributeReduce_2);
}

TEST(DataTables, AnAbsentKeyIsNullOrAReadableError) {
    const auto& stages = DataTables::Shared().StageTableDic;
    // Stage 1700 is the last, so 1701 is the first key past the end. Find suits keys that may be
    // absent, the brackets those that must exist.
    EXPECT_EQ(stages.Find(1701), nullptr);
    EXPECT_THAT([&] { stages[0]; }, ThrowsMessage<DataError>(StrEq("StageTable has no row with index 0")));
}

TEST(DataTables, ABadCellIsReportedWithFileRowColumnAndValue) {
    // Row 8 holds stage 7, as the header is row 1. 1e39 is a valid number but above the largest
    // float, about 3.4e38. A list that ends in a semicolon has an empty fourth entry, so its fault
    // is that entry and not the count, unlike the list of three. The probabilities 0.75 and 0.5
    // add up to 1.25.
    const Damage cases[] = {
        {"StageTable", 8, "mapindex", "1.5", "is not a whole number"},
        {"StageTable", 8, "mapindex", "", "is not a whole number"},
        {"StageTable", 8, "hpmultiplier", "nan", "is not a number"},
        {"StageTable", 8, "hpmultiplier", "1e39", "is out of the column's range"},
        {"StageTable", 8, "attributereduce", "0;0;0;", "is not a number"},
        {"StageTable", 8, "attributereduce", "0;0;0", "must have 4 entries"},
        {"StageTable", 8, "index", "1", "is the key of an earlier row"},
        {"StageTable", 1701, "bossindex", "2002099", "names no row of MonsterTable"},
        {"MonsterTable", 2, "spawncount", "0", "must be above 0"},
        {"ItemTable", 3, "baseeffecttype", "Damage", "is not a stat"},
        {"ItemTable", 3, "name", "lost", "needs the text Item/lost in every language"},
        {"ItemTable", 3, "part", "5", "must be from 0 to 4"},
        {"SkillTable", 2, "cooltime", "1;1;1;0;1;1;1", "must be above 0"},
        {"SkillTable", 2, "attribute", "4", "must be from 0 to 3"},
        {"SealTable", 5, "materialindex", "3000001;3000001", "lists an item twice"},
        {"QuestTable", 6, "skillindexpool", "7001001;7001002;7001003;7005001", "names no row of SkillTable"},
        {"RebirthTable", 2, "itemrewardprobability", "0.75;0.5;0;0;0;0;0", "adds up to more than 1"},
        {"AchievementTable", 3, "type", "rebirthCount", "must be one of: maxStage"},
        {"ShopTable", 8, "costtype", "Gold", "must be one of: Gem, BlueCoin"},
    };
    for (const auto& [table, row, column, value, report] : cases) {
        // A fresh copy for each case, since Load stops at the first fault it throws and earlier
        // damage could hide the later.
        const AssetCopy assets;
        assets.SetCell(table, row, column, value);
        EXPECT_EQ(assets.Fault(),
                  fmt::format("{}.csv, row {}, column {}: \"{}\" {}", table, row, column, value, report));
    }
}

TEST(DataTables, AMissingRowOrAMisshapenFileIsReported) {
    // Here the report names something other than the changed cell. Renumbering the last stage from
    // 1700 to 1701 leaves each key unique, but 1700 is now absent, and that gap is what gets
    // reported.
    const Damage cases[] = {
        {"StageTable", 1701, "index", "1701", "StageTable.csv, column index: no row has 1700"},
        {"ArtifactTable", 27, "index", "4001099", "ArtifactTable.csv, column index: no row has 4001026"},
        {"PassTable", 81, "index", "1401021", "PassTable.csv, column index: no row has 1404020"},
        {"TalkTable", 1, "type", "kind", "TalkTable.csv, row 1, column 2: \"kind\" should be type"},
        {"TalkTable", 2, "text", "talk_short_4,x",
         "TalkTable.csv, row 2, column 4: \"x\" stands after the last column"},
    };
    for (const auto& [table, row, column, value, report] : cases) {
        const AssetCopy assets;
        assets.SetCell(table, row, column, value);
        EXPECT_EQ(assets.Fault(), report);
    }

    const AssetCopy assets;
    assets.Write("tables/TalkTable.csv", "index,type,text\n1,short\n");
    EXPECT_EQ(assets.Fault(), "TalkTable.csv, row 2, column text: \"\" is missing: the row ends early");
    // With its third cell the row is well formed, and loading gets as far as the check that the
    // table has a tip at all.
    assets.Write("tables/TalkTable.csv", "index,type,text\n1,short,talk_short_1\n");
    EXPECT_EQ(assets.Fault(), "TalkTable.csv: no row has type tip");
}

TEST(DataTables, ATextCountsOnlyInAllFourLanguages) {
    const AssetCopy assets;
    assets.SetCell("TalkTable", 2, "text", "new");
    // The Japanese cell is empty, which counts as no text. The file is new to the folder, yet the
    // loader reads it too, as the second try shows.
    assets.Write("text/new.csv", "key,en,ko,ja,zh-Hant\nTalk/new,a,b,,d\n");
    EXPECT_THAT(assets.Fault(), testing::HasSubstr("needs the text Talk/new"));
    assets.Write("text/new.csv", "key,en,ko,ja,zh-Hant\nTalk/new,a,b,c,d\n");
    EXPECT_EQ(assets.Fault(), "no fault");
}

TEST(DataTables, ARowNeedsTheIconItShows) {
    const AssetCopy assets;
    assets.SetCell("ArtifactTable", 2, "iconname", "Icon_none");
    EXPECT_EQ(assets.Fault(), "ArtifactTable.csv, row 2, column iconname: \"Icon_none\" needs the sprite Icon_none");

    // A new copy, free of the bad icon name above.
    const AssetCopy renamed;
    renamed.SetCell("SpiritAwakeningTable", 3, "index", "1999");
    // The new index also calls for a description under its own key. With that supplied, only the
    // sprite is lacking, whose name here comes from the index and not from a column of its own.
    renamed.Write("text/new.csv", "key,en,ko,ja,zh-Hant\nStats/spiritawakening_desc_1999,a,b,c,d\n");
    EXPECT_EQ(renamed.Fault(), "SpiritAwakeningTable.csv, row 3, column index: \"1999\" needs the sprite Icon_1999");
}

}  // namespace
}  // namespace mirelo
