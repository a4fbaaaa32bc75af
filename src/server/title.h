// What the operator tells every player: the title data and the news.
#pragma once

#include <vector>

#include "server/database.h"

namespace mirelo::title {

DataEntries Data(Database& database);
void SetData(Database& database, const std::string& key, const std::string& value);

// The latest items, newest first.
std::vector<NewsItem> News(Database& database);
void AddNews(Database& database, const std::string& title, const std::string& body, std::chrono::sys_seconds now);

}  // namespace mirelo::title
