/*
 * Reads and writes two tables, title_data and news, that are the same for every player. Writes are
 * checked before they reach the database and refused with Malformed, so the readers hand on what
 * they find without checking it again.
 */
#include "server/title.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/app_version.h"
#include "server/message.h"

namespace mirelo::title {
namespace {
constexpr int kMaxNewsItems = 100;
}

DataEntries Data(Database& database) {
    return database.Query("SELECT key, value FROM title_data").ToEntries();
}

void SetData(Database& database, const std::string& key, const std::string& value) {
    if (!message::IsWord(key)) throw Refusal(BackendCode::Malformed, "a key is made of letters, digits, '_' and '-'");
    std::string stored = value;
    // An unreadable version would turn every login away.
    if (std::ranges::find(kTitleVersionKeys, key) != kTitleVersionKeys.end()) {
        const std::optional<AppVersion> version = AppVersion::ParseTrimmed(value);
        if (!version) {
            throw Refusal(BackendCode::Malformed,
                          fmt::format("{} must be a version, whole numbers joined by dots such as 1.0.2 (or -1 to "
                                      "close the service), not \"{}\"",
                                      key, value));
        }
        // For a version key the parsed version's own text is stored, not the value as typed; other
        // keys keep their value as given.
        stored = version->Text();
    }
    database.Execute("REPLACE INTO title_data VALUES (?, ?)", key, stored);
}

// Ordered by id, not by time, so the order does not depend on the clock that stamped the items.
std::vector<NewsItem> News(Database& database) {
    Rows rows = database.Query("SELECT id, title, body, time FROM news ORDER BY id DESC LIMIT ?", kMaxNewsItems);
    std::vector<NewsItem> news;
    while (rows.Next()) {
        // The column holds whole seconds since the Unix epoch, as AddNews writes them.
        const std::chrono::sys_seconds time{std::chrono::seconds(rows.Integer(3))};
        // The row with id 7 becomes "news-7".
        news.push_back({"news-" + rows.Text(0), rows.Text(1), rows.Text(2), time});
    }
    return news;
}

// Only the title is required; the body may be empty. The id is left for the database to fill in.
void AddNews(Database& database, const std::string& title, const std::string& body, std::chrono::sys_seconds now) {
    if (title.empty()) throw Refusal(BackendCode::Malformed, "a news item needs a title");
    database.Execute("INSERT INTO news (title, body, time) VALUES (?, ?, ?)", title, body,
                     now.time_since_epoch().count());
}

}  // namespace mirelo::title
