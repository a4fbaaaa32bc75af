// What other people would have left on the embedded backend, for a test or a picture. Use these before the login.
#pragma once

#include <string>

namespace mirelo {

class Driver;

// Another player, on the board of those who have not been reborn.
void AddRival(Driver& driver, const std::string& name, int stage);
void AddNews(Driver& driver, const std::string& title, const std::string& body);
void SetTitleData(Driver& driver, const std::string& key, const std::string& value);
void BanPlayer(Driver& driver);  // the one who last logged in

}  // namespace mirelo
